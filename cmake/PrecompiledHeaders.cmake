# Headers that nearly every source includes, compiled once for the whole build: the JSON, maths
# and formatting libraries behind the scene data dominate compile time otherwise, and the object,
# scene and field-description headers come next.
set(DRAVENTA_PRECOMPILED_HEADERS
  <nlohmann/json.hpp> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <fmt/format.h>
  <algorithm> <functional> <map> <memory> <optional> <string> <string_view> <vector>
  ${CMAKE_SOURCE_DIR}/engine/core/GameObject.h ${CMAKE_SOURCE_DIR}/engine/core/Scene.h
  ${CMAKE_SOURCE_DIR}/engine/core/Log.h ${CMAKE_SOURCE_DIR}/engine/data/TypeBuilder.h)

# GCC uses a precompiled header only where every macro defined for its compilation is defined
# the same way, so each header set is compiled by a target of its own that has just the
# definitions all its users share, and the users reuse that compilation.
file(WRITE ${CMAKE_BINARY_DIR}/precompiled_headers.cpp "")

# The shared headers for the libraries and programs; their users all link the engine, whose
# public definitions these are.
function(draventa_add_precompiled_headers definitions)
  add_library(draventa_precompiled_headers OBJECT ${CMAKE_BINARY_DIR}/precompiled_headers.cpp)
  target_include_directories(draventa_precompiled_headers PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(draventa_precompiled_headers PRIVATE
    nlohmann_json::nlohmann_json glm::glm fmt::fmt)
  target_compile_definitions(draventa_precompiled_headers PRIVATE ${definitions})
  target_precompile_headers(draventa_precompiled_headers PRIVATE ${DRAVENTA_PRECOMPILED_HEADERS})
endfunction()

# The test code's headers: the same ones and Google Test, with the test support's definitions.
function(draventa_add_precompiled_test_headers)
  add_library(draventa_precompiled_test_headers OBJECT ${CMAKE_BINARY_DIR}/precompiled_headers.cpp)
  target_link_libraries(draventa_precompiled_test_headers PRIVATE draventa_test_support)
  target_precompile_headers(draventa_precompiled_test_headers PRIVATE
    ${DRAVENTA_PRECOMPILED_HEADERS} <gtest/gtest.h>)
endfunction()

# Gives a library or program the shared headers.
function(draventa_precompile target)
  target_precompile_headers(${target} REUSE_FROM draventa_precompiled_headers)
endfunction()

# Gives test code the shared test headers.
function(draventa_precompile_tests target)
  target_precompile_headers(${target} REUSE_FROM draventa_precompiled_test_headers)
endfunction()
