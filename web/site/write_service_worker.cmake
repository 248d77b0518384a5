# Writes the site's service worker: TEMPLATE with @FILES@ replaced by the site's files, listed
# one a line in LIST (paths in SITE), and @BUILD@ by a hash of their names and content, so that
# any change to any file makes a new build of the whole site.
# Run as cmake -DTEMPLATE=... -DSITE=... -DLIST=... -DOUTPUT=... -P write_service_worker.cmake
file(STRINGS "${LIST}" files)
list(SORT files)
set(digest "")
set(entries "")
foreach(file IN LISTS files)
    file(SHA256 "${SITE}/${file}" content)
    string(APPEND digest "${file} ${content}\n")
    string(APPEND entries "    \"${file}\",\n")
endforeach()
string(SHA256 build "${digest}")
string(SUBSTRING "${build}" 0 16 build)
string(REGEX REPLACE ",\n$" "" entries "${entries}")
file(READ "${TEMPLATE}" worker)
string(REPLACE "@BUILD@" "${build}" worker "${worker}")
string(REPLACE "@FILES@" "${entries}" worker "${worker}")
file(WRITE "${OUTPUT}" "${worker}")
