# The routes the layers refuse, one row each: its name, a regular expression the build's output
# must match, the target whose build refuses it, then its changes (see row() in
# check_layers_fixture.cmake). Each row is an entry of its own, layers_refuse_routes/<name>,
# which tests/layers/extra.cmake makes from the names.

# The compilers' words: g++ follows a header that is not there with "No such file or
# directory" and names a poisoned name, clang quotes the header before "file not found" and
# calls any poisoned name "a poisoned identifier".
set(no_header "(: No such file or directory|' file not found)")
set(weak "attempt to use (poisoned \"weak\"|a poisoned identifier)")

# Includes of a header above, beside or in another family, however spelt.
row(include_upward_relative_to_the_including_file "\\.\\./windows/ui/form\\.h${no_header}"
  BUILD appcore_alone
  APPEND core/numbers.cpp "#include \"../windows/ui/form.h\"")
row(include_upward_spelt_with_dots_and_slashes "core//\\.\\.//performance/kernel/engine\\.h${no_header}"
  BUILD appcore_alone
  APPEND core/numbers.h "#include \"core//..//performance/kernel/engine.h\"")
row(include_through_a_folder_linked_to_a_layer_above "core/up/kernel/engine\\.h${no_header}"
  BUILD appcore_alone
  LINK core/up ../performance
  APPEND core/numbers.cpp "#include \"core/up/kernel/engine.h\"")
row(include_beside_between_plain_libraries "airports/reader\\.h${no_header}"
  BUILD reportscore_alone
  APPEND reports/report.cpp "#include \"airports/reader.h\"")
row(include_of_qt_in_plain_code "QString${no_header}"
  BUILD engine_alone
  APPEND performance/kernel/engine.cpp "#include <QString>")
row(include_of_another_window_family "windows/enroute/form1e\\.h${no_header}"
  BUILD window_takeoff_alone
  APPEND windows/takeoff/form1t.cpp "#include \"windows/enroute/form1e.h\"")
row(include_of_a_window_in_the_platform_layer "windows/enroute/form1e\\.h${no_header}"
  BUILD winui_alone
  APPEND windows/ui/form.h "#include \"windows/enroute/form1e.h\"")
row(include_by_import_in_the_core "performance/kernel/engine\\.h${no_header}"
  BUILD appcore_alone
  APPEND core/numbers.cpp "#import \"performance/kernel/engine.h\"")
row(include_of_a_copy_outside_the_layers_folders "tools/engine_fields\\.h${no_header}"
  BUILD appcore_alone
  APPEND tools/engine_fields.h "#pragma once\ninline constexpr int engineFields = 2<semicolon>"
         core/numbers.cpp "#include \"tools/engine_fields.h\"")
# Only the window includes this core header, but every header is compiled in its own layer.
row(include_through_a_macro_in_a_core_header_only_a_window_reads "performance/kernel/engine\\.h${no_header}"
  BUILD appcore_alone
  APPEND core/engine_view.h "#pragma once\n#define H \"performance/kernel/engine.h\"\n#include H"
         windows/enroute/form1e.cpp "#include \"core/engine_view.h\"")

# The storage, in a folder of the core, is below it: it includes and calls nothing of the core.
row(include_of_the_core_in_its_storage "core/numbers\\.h${no_header}"
  BUILD storage_alone
  APPEND core/storage/files.cpp "#include \"core/numbers.h\"")
row(include_of_the_core_relative_to_a_file_of_its_storage "\\.\\./numbers\\.h${no_header}"
  BUILD storage_alone
  APPEND core/storage/files.cpp "#include \"../numbers.h\"")
row(call_from_the_storage_into_the_core_declared_by_hand "undefined reference to `numbers\\(\\)'"
  BUILD storage_alone
  APPEND core/storage/files.cpp "int numbers()<semicolon>\nint filesAndNumbers() { return files() + numbers()<semicolon> }")

# Includes that the compiler finds, by a path that leaves the library's include root: into the
# root of another library, which lies beside it in the build folder (also by climbing out of the
# outside package's include folder the core is given), or out of the build folder into the tree. The dependency list of the object names the header, and the check after the
# compiler refuses it.
set(outside_root "included from outside the include root [^\n]*/layers/appcore of this library:")
row(include_through_the_root_of_a_library_beside_it "${outside_root}\n  [^\n]*\\.\\./\\.\\./engine/performance/kernel/engine_fields\\.h"
  BUILD appcore_alone
  APPEND core/numbers.cpp "#include \"../../engine/performance/kernel/engine_fields.h\"\nint numbersFields() { return engineFields<semicolon> }")
# A header found through a system include folder is named by g++ by the path its links lead
# to (here the tree's), by clang as spelt.
row(include_through_an_outside_packages_folder_into_the_root_of_another_library "${outside_root}\n  [^\n]*(outside/\\.\\./\\.\\./\\.\\./layers/engine|/src)/performance/kernel/engine_fields\\.h"
  BUILD appcore_alone
  APPEND core/numbers.cpp "#include <outside/../../../layers/engine/performance/kernel/engine_fields.h>\nint numbersFields() { return engineFields<semicolon> }")
# A header of a folder the build hands over with -I is named as spelt: a link in that folder
# (one giving the tree's headers a prefix there) is followed by the check.
row(include_through_a_link_in_a_folder_of_the_build_into_the_tree "${outside_root}\n  [^\n]*generated/include/performance/kernel/engine_fields\\.h"
  BUILD appcore_alone
  APPEND core/numbers.cpp "#include <performance/kernel/engine_fields.h>\nint numbersFields() { return engineFields<semicolon> }"
  LINK ../build/generated/include/performance ${copy}/performance)
row(include_climbing_out_of_the_build_folder_into_the_tree "${outside_root}\n  [^\n]*\\.\\./\\.\\./\\.\\./\\.\\./src/performance/kernel/engine_fields\\.h"
  BUILD appcore_alone
  APPEND core/numbers.cpp "#include \"../../../../src/performance/kernel/engine_fields.h\"\nint numbersFields() { return engineFields<semicolon> }")

# Calls upward or across with no include.
row(call_upward_declared_by_hand "undefined reference to `form1e\\(\\)'"
  BUILD appcore_alone
  APPEND core/numbers.cpp "int form1e()<semicolon>\nint numbersAndForm() { return numbers() + form1e()<semicolon> }")
row(call_upward_declared_extern_c "undefined reference to `form1eC'"
  BUILD appcore_alone
  APPEND core/numbers.cpp "extern \"C\" int form1eC()<semicolon>\nint numbersAndFormC() { return form1eC()<semicolon> }"
         windows/enroute/form1e.cpp "extern \"C\" int form1eC() { return 1<semicolon> }")
row(call_upward_in_an_inline_function_of_a_core_header_only_a_window_calls "undefined reference to `endProgram\\(\\)'"
  BUILD appcore_alone
  APPEND core/numbers.h "inline int numbersEnd() { extern int endProgram()<semicolon> return endProgram()<semicolon> }"
         windows/enroute/form1e.cpp "int endProgram() { return 1<semicolon> }\nint form1eEnd() { return numbersEnd()<semicolon> }")
row(call_upward_in_a_namespace_spelt_through_a_macro "undefined reference to `ui::endProgram\\(\\)'"
  BUILD appcore_alone
  APPEND core/numbers.h "#define LAYER_ABOVE namespace ui\nLAYER_ABOVE { int endProgram()<semicolon> }\ninline int numbersEnd() { return ui::endProgram()<semicolon> }"
         windows/enroute/form1e.cpp "namespace ui { int endProgram() { return 1<semicolon> } }\nint form1eEnd() { return numbersEnd()<semicolon> }")
row(call_upward_in_a_namespace_behind_an_attribute "undefined reference to `ui::endProgram\\(\\)'"
  BUILD appcore_alone
  APPEND core/numbers.h "namespace [[gnu::visibility(\"default\")]] ui { int endProgram()<semicolon> }\ninline int numbersEnd() { return ui::endProgram()<semicolon> }"
         windows/enroute/form1e.cpp "namespace ui { int endProgram() { return 1<semicolon> } }\nint form1eEnd() { return numbersEnd()<semicolon> }")
row(call_upward_in_a_namespace_across_a_line_break "undefined reference to `ui::endProgram\\(\\)'"
  BUILD appcore_alone
  APPEND core/numbers.h "namespace\nui { int endProgram()<semicolon> }\ninline int numbersEnd() { return ui::endProgram()<semicolon> }"
         windows/enroute/form1e.cpp "namespace ui { int endProgram() { return 1<semicolon> } }\nint form1eEnd() { return numbersEnd()<semicolon> }")
row(call_to_another_window_family_declared_by_hand "undefined reference to `form1e\\(\\)'"
  BUILD window_takeoff_alone
  APPEND windows/takeoff/form1t.cpp "int form1e()<semicolon>\nint form1tAndForm() { return form1e() + caseCount()<semicolon> }")
row(call_relayed_through_the_case_machinery_between_families "undefined reference to `form1e\\(\\)'"
  BUILD window_takeoff_alone
  APPEND windows/cases/relay.h "#pragma once\nint relayed()<semicolon>"
         windows/cases/relay.cpp "#include \"windows/cases/relay.h\"\nint form1e()<semicolon>\nint relayed() { return form1e()<semicolon> }"
         windows/takeoff/form1t.cpp "#include \"windows/cases/relay.h\"\nint form1tRelayed() { return relayed()<semicolon> }")

# Weak symbols, which a definition above overrides or which link with nothing defining them.
row(weak_definition_in_the_core_a_window_overrides "${weak}"
  BUILD appcore_alone
  APPEND core/numbers.cpp "namespace ui { [[gnu::weak]] int endProgram() { return 0<semicolon> } }\nint numbersAndEnd() { return ui::endProgram()<semicolon> }"
         windows/enroute/form1e.cpp "namespace ui { int endProgram() { return 1<semicolon> } }")
row(weak_definition_in_a_namespace_behind_a_comment "${weak}"
  BUILD appcore_alone
  APPEND core/numbers.cpp "namespace /* the windows' */ ui { __attribute__((weak)) int endProgram() { return 0<semicolon> } }"
         windows/enroute/form1e.cpp "namespace ui { int endProgram() { return 1<semicolon> } }")
row(weak_definition_another_window_family_overrides "${weak}"
  BUILD window_takeoff_alone
  APPEND windows/takeoff/form1t.cpp "[[gnu::weak]] int form1e() { return 0<semicolon> }\nint form1tAndForm() { return form1e()<semicolon> }")
row(call_upward_declared_weak "${weak}"
  BUILD appcore_alone
  APPEND core/numbers.cpp "[[gnu::weak]] int form1e()<semicolon>\nint numbersAndForm() { return &form1e != nullptr ? form1e() : numbers()<semicolon> }")
row(call_upward_made_weak_by_pragma "${weak}"
  BUILD appcore_alone
  APPEND core/numbers.cpp "extern \"C\" int form1eC()<semicolon>\n#pragma weak form1eC\nint numbersAndFormC() { return form1eC ? form1eC() : numbers()<semicolon> }")
row(weak_spelt_through_a_macro "${weak}"
  BUILD appcore_alone
  APPEND core/numbers.cpp "#define SOFT gnu::we##ak\n[[SOFT]] extern int windowCount<semicolon>\nint numbersAndWindows() { return &windowCount != nullptr ? windowCount : 0<semicolon> }")

# Weak symbols spelt where the poison does not reach: an assembler directive, a weakref alias,
# and Qt's macro for a definition others may override, defined before the poison. The check of
# the linked program's libraries refuses each.
set(weak_defined_above "a weak symbol of a layer's library is defined by another library:\n  ")
row(weak_reference_made_by_an_assembler_directive "${weak_defined_above}form1eC is weak in [^\n]*libappcore\\.a[^\n]* and defined in [^\n]*libwindow_enroute\\.a"
  BUILD small_program
  APPEND core/numbers.cpp "extern \"C\" int form1eC()<semicolon>\nasm(\".weak form1eC\")<semicolon>\nint numbersAndFormC() { return form1eC()<semicolon> }"
         windows/enroute/form1e.cpp "extern \"C\" int form1eC() { return 1<semicolon> }")
row(weak_reference_through_a_weakref_alias "${weak_defined_above}form1eC is weak in [^\n]*libappcore\\.a[^\n]* and defined in [^\n]*libwindow_enroute\\.a"
  BUILD small_program
  APPEND core/numbers.cpp "extern \"C\" int form1eC()<semicolon>\nstatic int viaAlias() __attribute__((weakref(\"form1eC\")))<semicolon>\nint numbersAndFormC() { return viaAlias()<semicolon> }"
         windows/enroute/form1e.cpp "extern \"C\" int form1eC() { return 1<semicolon> }")
row(weak_definition_through_a_qt_macro_a_window_overrides "${weak_defined_above}endProgram\\(\\) is weak in [^\n]*libwinui\\.a[^\n]* and defined in [^\n]*libwindow_enroute\\.a"
  BUILD small_program
  APPEND windows/ui/form.cpp "Q_DECL_EXPORT_OVERRIDABLE int endProgram() { return 0<semicolon> }\nint formEnd() { return endProgram()<semicolon> }"
         windows/enroute/form1e.cpp "int endProgram() { return 1<semicolon> }")

# The dynamic loader, which finds a symbol by name wherever it is defined.
row(loader_header_in_the_core "attempt to use (poisoned \"dl[a-z_]+\"|a poisoned identifier)"
  BUILD appcore_alone
  APPEND core/numbers.cpp "#include <dlfcn.h>\nvoid* numbersLookUp() { return dlsym(RTLD_DEFAULT, \"form1e\")<semicolon> }")
row(loader_lookup_declared_by_hand "attempt to use (poisoned \"dlsym\"|a poisoned identifier)"
  BUILD appcore_alone
  APPEND core/numbers.cpp "extern \"C\" void* dlsym(void*, const char*)<semicolon>\nvoid* numbersLookUp() { return dlsym(nullptr, \"form1e\")<semicolon> }")
row(loaded_objects_walked_in_the_core "attempt to use (poisoned \"dl_iterate_phdr\"|a poisoned identifier)"
  BUILD appcore_alone
  APPEND core/numbers.cpp "#include <link.h>\nint numbersObjects() { return dl_iterate_phdr(nullptr, nullptr)<semicolon> }")
row(loader_lookup_in_the_platform_layer_outside_the_printing "attempt to use (poisoned \"dl[a-z_]+\"|a poisoned identifier)"
  BUILD winui_alone
  APPEND windows/ui/form.cpp "#include <dlfcn.h>\nvoid* formLookUp() { return dlsym(RTLD_DEFAULT, \"form1e\")<semicolon> }")
