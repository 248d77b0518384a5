# Writes the site's index.html: TEMPLATE with its @PAGE_HEAD@ line replaced by the lines in
# HEAD and the lines that fetch the MODULE's .wasm and its script while the page is still being
# read (the loader runs the script once the first frame is drawn), its @PAGE_BODY@ line by the
# lines in BODY, and its @FIRST_FRAME@ by the markup in FRAME.
# Run as cmake -DTEMPLATE=... -DHEAD=... -DBODY=... -DFRAME=... -DMODULE=... -DOUTPUT=...
#        -P write_index.cmake
file(READ "${TEMPLATE}" page)
file(READ "${HEAD}" head)
file(READ "${BODY}" body)
file(READ "${FRAME}" frame)
string(STRIP "${head}" head)
string(STRIP "${body}" body)
string(STRIP "${frame}" frame)
string(APPEND head "\n<link rel=\"preload\" href=\"${MODULE}.wasm\" as=\"fetch\" crossorigin>")
string(APPEND head "\n<link rel=\"preload\" href=\"${MODULE}.js\" as=\"script\">")
string(REPLACE "@PAGE_HEAD@" "${head}" page "${page}")
string(REPLACE "@PAGE_BODY@" "${body}" page "${page}")
string(REPLACE "@FIRST_FRAME@" "${frame}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
