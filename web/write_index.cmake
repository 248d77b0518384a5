# Writes the site's index.html: TEMPLATE with its @PAGE_HEAD@ line replaced by the lines in
# HEAD. Run as cmake -DTEMPLATE=... -DHEAD=... -DOUTPUT=... -P write_index.cmake
file(READ "${TEMPLATE}" page)
file(READ "${HEAD}" head)
string(STRIP "${head}" head)
string(REPLACE "@PAGE_HEAD@" "${head}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
