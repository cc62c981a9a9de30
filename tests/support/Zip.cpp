#include "support/Zip.h"

#include "support/TempFolder.h"

#include <sys/stat.h>
#include <zip.h>

namespace nuvo {

std::string makeZip(const std::vector<ZipEntry>& entries)
{
    const TempFolder folder;
    zip_t* archive = zip_open(folder.file("made.zip").c_str(), ZIP_CREATE, nullptr);
    for (const ZipEntry& entry : entries) {
        zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, 0);
        if (index < 0)
            zip_source_free(source); // A name that stands twice.
        else if (entry.isLink)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, zip_uint32_t{S_IFLNK} << 16);
    }
    zip_close(archive);
    return folder.read("made.zip");
}

} // namespace nuvo
