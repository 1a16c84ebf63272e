# Copies data/ into a data folder as the build does, three times: into an empty folder (the texts and the
# shipped settings arrive), over a folder where the player changed the settings and an old text lies (the
# text is brought up to date, the settings stay the player's), and into one whose settings file was deleted
# (the shipped one comes back).
set(folder "${WORK_DIR}/data")
file(REMOVE_RECURSE "${WORK_DIR}")
function(copy_data)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR}/data -DTARGET_DIR=${folder}
                          -P ${SOURCE_DIR}/cmake/copy_data_files.cmake RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the copy failed: ${status}")
  endif()
endfunction()
function(expect_same name expected_file)
  file(READ "${folder}/${name}" actual)
  file(READ "${expected_file}" expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${name} differs from ${expected_file} (${ARGN})")
  endif()
endfunction()

copy_data()
expect_same(qvk.ini "${SOURCE_DIR}/data/qvk.ini" "first copy")
expect_same(localization.txt "${SOURCE_DIR}/data/localization.txt" "first copy")

set(players_settings "#PROFILE_NAME= Erika\n#SOUND_EFFECTS= 0\n")
file(WRITE "${folder}/qvk.ini" "${players_settings}")
file(WRITE "${folder}/localization.txt" "an old text\n")
copy_data()
file(WRITE "${WORK_DIR}/players.ini" "${players_settings}")
expect_same(qvk.ini "${WORK_DIR}/players.ini" "the player's settings were overwritten")
expect_same(localization.txt "${SOURCE_DIR}/data/localization.txt" "the old text stayed")

file(REMOVE "${folder}/qvk.ini")
copy_data()
expect_same(qvk.ini "${SOURCE_DIR}/data/qvk.ini" "a deleted settings file")
file(REMOVE_RECURSE "${WORK_DIR}")
message(STATUS "the player's settings were kept")
