# Headers that nearly every source of a target includes, compiled once per target: the JSON,
# maths and formatting libraries behind the scene data dominate compile time otherwise, and the
# object, scene and field-description headers come next.
function(draventa_precompile target)
  target_precompile_headers(${target} PRIVATE
    <nlohmann/json.hpp> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <fmt/format.h>
    <algorithm> <functional> <map> <memory> <optional> <string> <string_view> <vector>
    ${CMAKE_SOURCE_DIR}/engine/core/GameObject.h ${CMAKE_SOURCE_DIR}/engine/core/Scene.h
    ${CMAKE_SOURCE_DIR}/engine/core/Log.h ${CMAKE_SOURCE_DIR}/engine/data/TypeBuilder.h)
endfunction()
