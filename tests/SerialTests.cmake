# Tests that play several programs against the wall clock (a room server and its players) run
# alone, so that on a machine of two cores no other test starves them of their real time.
foreach(test IN LISTS apps_tests_TESTS)
  if(test MATCHES "MultiplayerRoomRun\\.|RoomServer")
    set_tests_properties("${test}" PROPERTIES RUN_SERIAL TRUE)
  endif()
endforeach()
foreach(test IN LISTS platform_tests_TESTS)
  if(test MATCHES "EnetLivenessTest\\.")
    set_tests_properties("${test}" PROPERTIES RUN_SERIAL TRUE)
  endif()
endforeach()
# A fresh build has no record of how long each test took, and ctest would start the tests in
# the order they were found, the desktop client's minute-long runs among the last. Those that
# play the game in its programs are started first, the longest of them before the rest, so that
# two cores finish together.
foreach(test IN LISTS apps_tests_TESTS)
  if(test MATCHES "^Desktop(Client|Audio)\\.")
    set_tests_properties("${test}" PROPERTIES COST 30)
  else()
    set_tests_properties("${test}" PROPERTIES COST 3)
  endif()
endforeach()
