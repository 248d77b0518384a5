# Writes the site's index.html: TEMPLATE with its @PAGE_HEAD@ line replaced by the lines in
# HEAD and a line that fetches the MODULE's .wasm while the page is still being read, and its
# @PAGE_BODY@ line by the lines in BODY.
# Run as cmake -DTEMPLATE=... -DHEAD=... -DBODY=... -DMODULE=... -DOUTPUT=... -P write_index.cmake
file(READ "${TEMPLATE}" page)
file(READ "${HEAD}" head)
file(READ "${BODY}" body)
string(STRIP "${head}" head)
string(STRIP "${body}" body)
string(APPEND head "\n<link rel=\"preload\" href=\"${MODULE}\" as=\"fetch\" crossorigin>")
string(REPLACE "@PAGE_HEAD@" "${head}" page "${page}")
string(REPLACE "@PAGE_BODY@" "${body}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
