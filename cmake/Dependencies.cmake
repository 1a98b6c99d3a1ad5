# Libraries from Debian's packages (installed by scripts/setup-debian.sh).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport)
find_package(GTest REQUIRED)
find_package(benchmark QUIET)

pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)

# libharu has no pkg-config file; the header is on the default include path.
find_library(HPDF_LIBRARY NAMES hpdf REQUIRED)
add_library(corva_hpdf INTERFACE)
target_link_libraries(corva_hpdf INTERFACE ${HPDF_LIBRARY})

# MuPDF: Debian ships static archives in /usr/lib with a pkg-config file that does not link;
# its helper libraries are named by soname because only their runtime packages are installed.
find_library(MUPDF_LIBRARY NAMES libmupdf.a PATHS /usr/lib NO_DEFAULT_PATH REQUIRED)
find_library(MUPDF_THIRD_LIBRARY NAMES libmupdf-third.a PATHS /usr/lib NO_DEFAULT_PATH REQUIRED)
add_library(corva_mupdf INTERFACE)
target_link_libraries(corva_mupdf INTERFACE ${MUPDF_LIBRARY} ${MUPDF_THIRD_LIBRARY}
  -l:libmujs.so.2 -l:libgumbo.so.1 -l:libopenjp2.so.7 -l:libjbig2dec.so.0 -ljpeg -lfreetype -lz -lm)

# The loader looks each symbol up in the program's libraries in the order the program names them,
# and most of what it looks up at the start (the libraries' references to one another included)
# lies in Qt and the C++ library: named first, they are reached at once instead of after each of
# the smaller libraries the PDF, file and password code need.
function(corva_link_toolkit_first target)
  target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed"
    $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> -lstdc++ "LINKER:--pop-state")
endfunction()
