# The set-up scripts' messages where they cannot go on: a build folder another user made, and
# packages that cannot be installed offline. Each runs the script itself in a scratch folder.
add_test(NAME setup_build_folder_of_another_user
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/foreign_build_folder.sh ${PROJECT_SOURCE_DIR})
add_test(NAME setup_packages_offline
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/packages_offline.sh ${PROJECT_SOURCE_DIR})
add_test(NAME setup_read_only_clone
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/read_only_clone.sh ${PROJECT_SOURCE_DIR})
