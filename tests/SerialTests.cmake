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
