# cmake -D ICOTOOL=... -D ICO=<file.ico> -D SIZES=<n;n;...> -D NAME=<icon name> -D OUT=<dir>
#     -P extract_icons.cmake
# Writes OUT/<n>x<n>/apps/NAME.png for each size from the images of the .ico. icotool
# extracts them all at once: asked for one size, it misreads the files whose first image is
# PNG-compressed, as the 256-pixel one is.
set(work ${OUT}/ico)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
execute_process(COMMAND ${ICOTOOL} --extract --output=${work} ${ICO} COMMAND_ERROR_IS_FATAL ANY)
foreach(size IN LISTS SIZES)
    # icotool names each image <base>_<index>_<width>x<height>x<depth>.png
    file(GLOB found ${work}/*_${size}x${size}x*.png)
    list(LENGTH found count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "${ICO} holds ${count} images of ${size}x${size}, not one")
    endif()
    file(COPY_FILE ${found} ${OUT}/${size}x${size}/apps/${NAME}.png)
endforeach()
file(REMOVE_RECURSE ${work})
