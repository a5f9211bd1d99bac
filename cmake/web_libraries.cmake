# Debian's header-only libraries for the browser build, reached through a
# folder that holds only them: the whole system include folder would hand the
# web compiler Linux headers.
set(ORMUND_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web_include)
file(MAKE_DIRECTORY ${ORMUND_WEB_INCLUDE})
foreach(lib glm nlohmann stb)
  if(NOT EXISTS /usr/include/${lib})
    message(FATAL_ERROR "/usr/include/${lib} is missing; run scripts/setup.sh")
  endif()
  file(CREATE_LINK /usr/include/${lib} ${ORMUND_WEB_INCLUDE}/${lib} SYMBOLIC)
endforeach()
foreach(target glm::glm nlohmann_json::nlohmann_json)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} SYSTEM INTERFACE ${ORMUND_WEB_INCLUDE})
endforeach()
set(STB_INCLUDE_DIR ${ORMUND_WEB_INCLUDE} CACHE PATH "" FORCE)
