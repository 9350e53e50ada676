// worldc: builds gamefile.dat and gametext.dat from the world source, checks
// a world, and dumps a world or save file as source.
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

#include "tools/worldc/build.hpp"
#include "tools/worldc/checks.hpp"
#include "tools/worldc/dump.hpp"
#include "tools/worldc/source.hpp"

namespace {

using namespace bm::worldc;

// Where in the source line `n` of the text file was written: the block that
// holds it, and the line within the block.
std::optional<SourcePos> textLinePosition(const WorldSource& source, const BuiltWorld& built, int n) {
    std::optional<SourcePos> found;
    auto consider = [&](const TextRef& ref, int32_t line) {
        if (!ref.text || ref.where.file.empty() || line < 1 || n < line ||
            n >= line + static_cast<int32_t>(ref.text->size()))
            return;
        found = ref.where;
        if (found->line > 0) found->line += n - line;
    };
    for (int r = 1; r <= bm::world::ROOM_COUNT; ++r)
        consider(source.roomText[r], built.world.rooms[r].textLine);
    for (int i = 0; i < bm::world::OBJECT_COUNT; ++i)
        consider(source.objectText[i], built.world.objects[i].descriptionLine);
    for (int k = 1; k <= bm::world::TEXT_ENTRIES; ++k)
        consider(source.entryText[k], built.world.textIndex.textLine[k]);
    // readLooseTexts insists on a line for a loose text, so the dereference has a value. A later
    // match replaces an earlier one.
    for (const TextRef& loose : source.looseText)
        consider(loose, *loose.line);
    return found;
}

// The source position of a finding's room, object or text, when known.
std::string positionOf(const WorldSource& source, const BuiltWorld& built, const Finding& finding) {
    // Reads the number back out of the subject string, so these patterns must match roomSubject,
    // objectSubject and entrySubject. A subject such as "world" fits none and gets no prefix.
    int n = 0;
    if (std::sscanf(finding.subject.c_str(), "text line %d", &n) == 1) {
        const std::optional<SourcePos> at = textLinePosition(source, built, n);
        return at ? at->str() + ": " : "";
    }
    const SourcePos* pos = nullptr;
    if (std::sscanf(finding.subject.c_str(), "room %d", &n) == 1 && n >= 1 && n <= bm::world::ROOM_COUNT)
        pos = &source.roomPos[n];
    else if (std::sscanf(finding.subject.c_str(), "object %d", &n) == 1 && n >= 0 &&
             n < bm::world::OBJECT_COUNT)
        pos = &source.objectPos[n];
    else if (std::sscanf(finding.subject.c_str(), "text %d", &n) == 1 && n >= 1 &&
             n <= bm::world::TEXT_ENTRIES)
        pos = &source.entryText[n].where;
    // An item the source did not give has no file name here, so the finding prints without a
    // position.
    return pos != nullptr && !pos->file.empty() ? pos->str() + ": " : "";
}

// Failures come out as exceptions, which main turns into exit code 1, so reaching the return means
// success.
int runBuild(const std::string& src, const std::string& outDir) {
    writeDataFiles(buildWorld(readSource(src)), outDir);
    return 0;
}

int runCheck(const std::string& src) {
    const WorldSource source = readSource(src);
    const BuiltWorld built = buildWorld(source);
    // The checks see the built world and its text split again from the built bytes, not the
    // source, so line numbers in findings are those of the text file.
    const Findings findings = checkWorld(built.world, TextLines(splitTextFile(built.text)));
    int errors = 0, warnings = 0;
    for (const Finding& f : findings.list()) {
        const bool error = f.level == Level::error;
        (error ? errors : warnings)++;
        std::cout << positionOf(source, built, f) << (error ? "error: " : "warning: ") << f.subject << ": "
                  << f.message << "\n";
    }
    std::cout << src << ": " << errors << " errors, " << warnings << " warnings\n";
    // Warnings alone leave the exit code at 0.
    return errors > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"worldc: the world compiler of the game"};
    // Exactly one subcommand is required, so build and check can share src, and dump is what
    // remains once those two are ruled out below.
    app.require_subcommand(1);
    std::string src, outDir, file, textFile;
    CLI::App* build = app.add_subcommand("build", "write gamefile.dat and gametext.dat from the source");
    build->add_option("SRC", src, "a .yaml file or a directory of them")->required();
    build->add_option("OUTDIR", outDir, "where the data files go")->required();
    CLI::App* check = app.add_subcommand("check", "check a world source");
    check->add_option("SRC", src, "a .yaml file or a directory of them")->required();
    CLI::App* dump = app.add_subcommand("dump", "print a world or save file as source");
    dump->add_option("FILE", file, "gamefile.dat or savegame.dat")->required();
    dump->add_option("--text", textFile, "the text file whose blocks the records point at");
    CLI11_PARSE(app, argc, argv);
    try {
        if (*build) return runBuild(src, outDir);
        if (*check) return runCheck(src);
        dumpFile(file, textFile, std::cout);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "worldc: " << e.what() << "\n";
        return 1;
    }
}
