# Writes data files into one pack (engine/scene/FilePack.h): each file's path inside the data folder
# and its length on a line, then its bytes, file after file.
#   cmake -DOUT=PACK "-DFILES=PATH=SOURCE|PATH=SOURCE..." -P PackFiles.cmake
string(REPLACE "|" ";" entries "${FILES}")
file(WRITE ${OUT}.partial "")
foreach(entry ${entries})
  string(FIND "${entry}" "=" split)
  string(SUBSTRING "${entry}" 0 ${split} path)
  math(EXPR after "${split} + 1")
  string(SUBSTRING "${entry}" ${after} -1 source)
  file(SIZE ${source} size)
  file(READ ${source} bytes)
  file(APPEND ${OUT}.partial "${path} ${size}\n${bytes}")
endforeach()
file(RENAME ${OUT}.partial ${OUT})
