// A sheet, a bitmap font, the layouts, a picture or the text table: loaded, drawn and touched.
#include "core/YuyanbaoManager.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "fuzz/CheckingRenderer.h"
#include "support/Pictures.h"
#include "support/TestEngine.h"

namespace nuvo {

namespace {

// The name is the file's path in the folder, by which the assets also refer to each other: the
// layout names the font, the picture and the sheet's frames.
struct Asset {
    const char* name;
    std::string content;
};

// Goes through a file in a temporary folder, because writePng writes to one.
std::string encodePng(const Image& image)
{
    const TempFolder folder;
    writePng(folder, "picture.png", image);
    return folder.read("picture.png");
}

/// An input takes the place of one of these.
const std::vector<Asset>& getAssets()
{
    static const std::vector<Asset> assets{
        {"ui.plist", plistOf(plistFrame("a", "{{1,1},{10,12}}", "{14,14}", "{1,-0.5}")
                             + plistFrame("b", "{{2,3},{6,9}}", "{6,9}", "{0,0}", true))},
        {"font.fnt", "common lineHeight=12\npage id=0 file=\"ui.png\"\n"
                     "char id=65 x=0 y=0 width=8 height=9 xoffset=0 yoffset=1 xadvance=9\n"},
        {"ui.data", R"({"all.ExportJson":{"position":[400,300],"children":[
{"type":"ColorLayer","size":[90,50],"color":[1,2,3],"opacity":99,"z":-1},
{"type":"Image","frame":"b","flipX":true,"scale":9,"rotation":30},
{"type":"Image","frame":"a","capInsets":[2,2,3,3],"size":[200,90],"anchor":[0,1]},
{"type":"LoadingBar","frame":"b","percent":40,"scale":9},{"type":"Image","file":"ui.png"},
{"type":"BMFont","file":"font.fnt","text":"AB龙"},
{"type":"Button","frame":"b","pressedFrame":"a","capInsets":[1,1,2,2],"size":[80,40],"textKey":"ok"},
{"type":"ScrollView","size":[99,99],"innerSize":[300,300],"children":[
{"type":"Label","text":"one\ntwo","fontSize":18,"wrapWidth":20,"align":"right","shadow":[1,-1]}]}]}})"},
        {"ui.png", encodePng(solidImage(16, 16, 0x80FFFFFF))},
        {"texts.json", R"({"ok":"Yes\\n%s"})"},
    };
    return assets;
}

struct Folder : TempFolder {
    Folder()
    {
        for (const Asset& asset : getAssets())
            write(asset.name, asset.content);
    }
};

// Replaces one asset by the input, loads all of them together and plays a few touches on the scene
// built from them. The other assets stay valid, so a broken one is also tried through those that
// use it.
void fuzzAssets(FuzzInput& input)
{
    // Kept from input to input, so that only the replaced file is written each time.
    static const Folder folder;
    const Asset& replaced = getAssets()[input.below(std::ssize(getAssets()))];
    folder.write(replaced.name, input.takeRest());

    const ResourceFiles files(folder.path());
    CheckingRenderer renderer;
    RecordingAudio audio;
    Engine engine(renderer, audio, files);
    YuyanbaoManager texts;
    // A text table that does not parse is an ordinary input here, so the result is dropped and the
    // run goes on.
    std::ignore = texts.parse(folder.read("texts.json"));
    addSheet(engine, "ui.plist");
    engine.layouts.load("ui.data");
    engine.director.runScene(
        engine.layouts.build("all", [&](const std::string& key) { return texts.getYuyanbao(key); }));

    // Each touch is drawn while it is still down, then moved by 9 both ways before it ends, so
    // pressing and dragging are both tried.
    for (const Point start : {Point{390, 290}, Point{450, 350}}) {
        engine.director.handleTouch({TouchPhase::began, start});
        engine.director.drawScene();
        engine.director.handleTouch({TouchPhase::moved, start - Point{9, 9}});
        engine.director.handleTouch({TouchPhase::ended, start});
    }
    // Removed while the scene built from it is still running.
    engine.spriteFrames.removeSheet("ui.plist");
    require(engine.spriteFrames.getCount() == 0, "a sheet takes all its frames with it");
    // Puts the valid content back for the next input. An early return above would leave the folder
    // changed.
    folder.write(replaced.name, replaced.content);
}

std::vector<std::string> makeSeeds()
{
    // Each seed is an asset's index as one byte, followed by its content, in the order in which
    // fuzzAssets takes them. The size before the push is that index: 0 for the sheet, 1 for the
    // font.
    std::vector<std::string> seeds;
    for (const Asset& asset : getAssets())
        seeds.push_back(static_cast<char>(seeds.size()) + asset.content);
    return seeds;
}

} // namespace

const FuzzTarget ASSETS_TARGET{"assets", fuzzAssets, makeSeeds};

} // namespace nuvo
