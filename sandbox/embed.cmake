# Writes the JSON files in and below FOLDER into the source file OUTPUT.
file(GLOB_RECURSE paths RELATIVE ${FOLDER} ${FOLDER}/*.json)
foreach(path IN LISTS paths)
    file(READ ${FOLDER}/${path} text)
    string(APPEND entries "        {\"${path}\", R\"content(${text})content\"},\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"sandbox/pack/Content.h\"

std::span<const nuvo::sandbox::ContentFile> nuvo::sandbox::contentFiles()
{
    static constexpr ContentFile FILES[] = {
${entries}    };
    return FILES;
}
")
