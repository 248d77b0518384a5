# Writes the site's index.html: TEMPLATE with its @PAGE_HEAD@ line replaced by the lines in
# HEAD and the lines that fetch the MODULE's .wasm and its script while the page is still being
# read (the loader runs the script once the first frame is drawn), and its @FIRST_FRAME@ by the
# markup in FRAME.
# Run as cmake -DTEMPLATE=... -DHEAD=... -DFRAME=... -DMODULE=... -DOUTPUT=... -P write_index.cmake
file(READ "${TEMPLATE}" page)
file(READ "${HEAD}" head)
string(STRIP "${head}" head)
string(APPEND head "\n<link rel=\"preload\" href=\"${MODULE}.wasm\" as=\"fetch\" crossorigin>")
string(APPEND head "\n<link rel=\"preload\" href=\"${MODULE}.js\" as=\"script\">")
string(REPLACE "@PAGE_HEAD@" "${head}" page "${page}")
file(READ "${FRAME}" frame)
string(STRIP "${frame}" frame)
string(REPLACE "@FIRST_FRAME@" "${frame}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
