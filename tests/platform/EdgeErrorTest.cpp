// Faults at the edges: every reader of a JSON file turns any fault of the parser into its own error
// with the file and the place, and nesting too deep is refused before anything recurses into it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/audio/SoundFileError.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputBindingsError.h"
#include "platform/scene/EdgeError.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/JsonFile.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/store/StoreError.h"
#include "platform/ui/TextCatalog.h"
#include "platform/ui/TextError.h"
#include "tests/platform/TempAssetDir.h"

namespace bl {
namespace {

// Checks the errors raised when outside files are bad, then the JSON reading that raises them. The
// first test fixes each error kind's one-line text and exit code. The second runs a table of
// readers against a table of faulty values, catching the shared EdgeError base so that one check
// serves them all. The last calls JsonFile::precheck directly, where an empty string means the
// text passed.
TEST(EdgeError, EveryKindReadsAsOneLineAndCarriesItsExitCode) {
    struct Case {
        // A reference, so each derived error is seen through its base without being sliced; the
        // named locals below must therefore outlive the table.
        const EdgeError& error;
        const char* what;
        int exitCode;
    };
    const EdgeError plain("a.json", "", "missing");
    const SceneError scene("s.json", "Room", "Probe", "count", "bad");
    const TextError text("t.json", "ray.sit", "no string");
    const InputBindingsError bindings("b.json", "mouse/axes", "bad");
    const SoundFileError sound("x.wav", "cut short");
    const StoreError store("p.db", "not a database");
    // An empty place is left out of the text, as the plain error shows. The store error alone
    // exits with 3 and puts words before its file name.
    const Case cases[] = {
        {plain, "a.json: missing", 2},
        {scene, "s.json: object 'Room', component 'Probe', field 'count': bad", 2},
        {text, "t.json: key 'ray.sit': no string", 2},
        {bindings, "b.json: at 'mouse/axes': bad", 2},
        {sound, "x.wav: cut short", 2},
        {store, "cannot open the game's store p.db: not a database", 3},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.error.what(), c.what);
        EXPECT_EQ(c.error.exitCode(), c.exitCode) << c.what;
    }
    EXPECT_EQ(sound.fileName(), "x.wav");
    EXPECT_EQ(bindings.place(), "mouse/axes");
}

// Each reader of JSON, given a file that holds `text`.
struct Reader {
    const char* name;
    const char* file; // below the asset folder
    // Joined with the faulty value and `after` to make the whole file, so that the value sits
    // where this reader expects a real one.
    const char* before;
    const char* after; // the faulty value goes between
    std::function<void(const std::filesystem::path& assets)> read;
};

// Paths here and in the lambdas must agree: get("t") finds templates/t.json, and loadFolder picks
// up text/a.json.
const Reader kReaders[] = {
    {"text", "text/a.json", R"({"k": {"english": )", "}}",
     [](const std::filesystem::path& a) { TextCatalog().loadFolder(a / "text"); }},
    {"bindings", "input/bindings.json", R"({"mouse": {"axes": {"X": {"motion": "x", "scale": )", "}}}}",
     [](const std::filesystem::path& a) { InputBindings::load(a / "input/bindings.json"); }},
    {"scene list", "scenes/scenes.json", "[", "]",
     [](const std::filesystem::path& a) { SceneLoader::readSceneList(a / "scenes/scenes.json"); }},
    {"template", "templates/t.json", R"({"name": "T", "position": )", "}",
     [](const std::filesystem::path& a) {
         Engine engine(EngineConfig{});
         TemplateLibrary(a / "templates", engine).get("t");
     }},
    {"scene", "scenes/s.json", R"({"objects": [{"name": "A", "position": )", "}]}",
     [](const std::filesystem::path& a) {
         Engine engine(EngineConfig{});
         TemplateLibrary templates(a / "templates", engine);
         SceneLoader(engine, templates).load(a / "scenes/s.json", 0);
     }},
};

TEST(EdgeJson, EveryReaderReportsANumberTooLargeAndNestingTooDeepWithFileAndPlace) {
    // 600 levels exceed the limit of 512 by themselves, whatever nesting the reader's surrounding
    // text adds.
    const std::string deep = std::string(600, '[') + std::string(600, ']');
    struct Fault {
        std::string value;
        std::string says;
    };
    const Fault faults[] = {
        {"\n 1e400", "line 2, column 2: the number 1e400 is too large"},
        {"[-2e999, 0, 0]", "the number -2e999 is too large"},
        {deep, "nested deeper than 512 levels"},
    };
    for (const Reader& r : kReaders) {
        for (const Fault& f : faults) {
            SCOPED_TRACE(std::string(r.name) + " with " + f.value.substr(0, 20));
            // A new folder for each pair, so no faulty file from an earlier round can be read by a
            // later one.
            TempAssetDir assets;
            const auto file = assets.write(r.file, r.before + f.value + r.after);
            try {
                r.read(assets.path());
                ADD_FAILURE() << "read without a fault";
            } catch (const EdgeError& e) {
                EXPECT_EQ(e.fileName(), file.string());
                EXPECT_NE(e.message().find(f.says), std::string::npos) << e.what();
                EXPECT_TRUE(std::string(e.what()).starts_with(file.string() + ": ")) << e.what();
            }
        }
    }
}

TEST(JsonFile, PrecheckCountsOnlyBracketsOutsideStringsAndOnlyNumbersThatOverflow) {
    struct Case {
        std::string text;
        std::string fault; // "" when the text passes
    };
    // The limit is inclusive: 512 open brackets pass and the 513th is refused at its own column.
    // The braces in the second text are never closed, so the depth fault has to be reported on the
    // way in.
    const std::string at512 = std::string(512, '[') + std::string(512, ']');
    const std::string at513 = std::string(513, '{');
    // An escaped quote does not end a string, while the quote after an escaped backslash does.
    // Overflow is judged by value, not by length: 300 nines still fit a double and 310 do not.
    // 1e-400 merely underflows, so it passes, as does a whole number of 30 digits.
    const Case cases[] = {
        {at512, ""},
        {at513, "parse error at line 1, column 513: nested deeper than 512 levels"},
        {"[\"" + std::string(600, '[') + "\"]", ""},
        {R"(["a \" [[[[", "\\", {"k": [1e308, -1.7e308, 1e-400, 123456789012345678901234567890]}])", ""},
        {"{\"k\": \"line\",\n \"n\": 1E+309}", "parse error at line 2, column 7: the number 1E+309 is too large"},
        {"[" + std::string(310, '9') + "]", "is too large"},
        {"[" + std::string(300, '9') + "]", ""},
        {"\"unterminated [[[", ""}, // the parser's fault to report, not ours
    };
    for (const Case& c : cases) {
        const std::string fault = JsonFile::precheck(c.text);
        if (c.fault.empty()) {
            EXPECT_EQ(fault, "") << c.text.substr(0, 60);
        } else {
            // A substring match, so a case may give the full place or, like the 310 nines, just
            // the end of the message.
            EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        }
    }
}

} // namespace
} // namespace bl
