#include "sandbox/pack/Tables.h"

#include "base/Text.h"
#include "sandbox/pack/Content.h"

#include <nlohmann/json.hpp>

namespace nuvo::sandbox {

namespace {

void writeTexts(Output& out)
{
    Json texts = Json::object();
    for (const ContentFile& file : contentFiles("texts/"))
        texts.update(file.parse());
    out.write("res/data/yuyanbao.txt", texts.dump());
}

void writeLayouts(Output& out)
{
    Json layouts = Json::object();
    for (const ContentFile& file : contentFiles("layouts/"))
        layouts[concat(file.name(), ".ExportJson")] = file.parse();
    out.write("res/GameUI/ui.data", layouts.dump());
}

} // namespace

void addTables(Jobs& jobs)
{
    jobs.insert(jobs.end(), {writeTexts, writeLayouts});
}

} // namespace nuvo::sandbox
