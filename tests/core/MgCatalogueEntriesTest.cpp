// Every Korean text of the game against the English catalogue (po/en.po): a text the code shows
// must have an entry, an entry must belong to a text the code still holds, and the catalogue
// must pass msgfmt's own checks (the "{0}"s and the plural forms).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = MATGO_SOURCE_DIR;

// Files whose Hangul is not shown to the player as text: their words stay Korean in every
// language, so the catalogue holds none of them.
const std::map<std::string, std::string> kNotShown = {
    {"src/core/MgUtils.cpp", "the Korean number words of amounts"},
    {"src/scene/MgVoiceBank.cpp", "the voice lines, spoken in Korean"},
    {"src/scene/MgCardArt.cpp", "the writing painted on the cards"},
    {"src/scene/MgTableArt.cpp", "the writing painted on the table's marks"},
    {"src/scene/MgGallery.cpp", "the card gallery, a tool for reviewing the art"},
    {"src/scene/MgGallerySheet.cpp", "the card gallery's sheet"},
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool HasHangul(const std::string& text) {
    // U+AC00..U+D7A3 in UTF-8: EA B0 80 .. ED 9E A3.
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        const auto b1 = static_cast<unsigned char>(text[i + 1]);
        if ((b0 == 0xEA && b1 >= 0xB0) || b0 == 0xEB || b0 == 0xEC || (b0 == 0xED && b1 < 0x9F))
            return true;
    }
    return false;
}

// The string literals of a C++ file, comments left out and neighbours joined as the compiler
// joins them ("a" "b" is "ab"), escapes kept as written (as a .po file writes them too).
std::vector<std::string> Literals(const std::string& code) {
    std::vector<std::string> found;
    bool joinable = false;
    std::size_t i = 0;
    while (i < code.size()) {
        const char c = code[i];
        if (c == '/' && i + 1 < code.size() && code[i + 1] == '/') {
            i = code.find('\n', i);
            if (i == std::string::npos) break;
            continue;
        }
        if (c == '/' && i + 1 < code.size() && code[i + 1] == '*') {
            i = code.find("*/", i + 2);
            if (i == std::string::npos) break;
            i += 2;
            continue;
        }
        if (c == '\'') {
            // a character literal, which may hold a quote
            i += 1;
            while (i < code.size() && code[i] != '\'')
                i += code[i] == '\\' ? 2 : 1;
            i += 1;
            joinable = false;
            continue;
        }
        if (c == '"') {
            std::string literal;
            i += 1;
            while (i < code.size() && code[i] != '"') {
                if (code[i] == '\\') literal += code[i++];
                literal += code[i++];
            }
            i += 1;
            if (joinable)
                found.back() += literal;
            else
                found.push_back(literal);
            joinable = true;
            continue;
        }
        if (c != ' ' && c != '\n' && c != '\t' && c != '\r') joinable = false;
        i += 1;
    }
    return found;
}

// The msgids of a .po file (the header's empty one left out), and msgid_plural beside them.
std::vector<std::string> MessageIds(const std::string& po) {
    std::vector<std::string> ids;
    std::istringstream lines(po);
    std::string line;
    std::string* open = nullptr;
    auto quoted = [](const std::string& s) {
        const auto first = s.find('"');
        const auto last = s.rfind('"');
        return first == std::string::npos || last <= first ? std::string()
                                                           : s.substr(first + 1, last - first - 1);
    };
    while (std::getline(lines, line)) {
        if (line.rfind("msgid ", 0) == 0 || line.rfind("msgid_plural ", 0) == 0) {
            ids.push_back(quoted(line));
            open = &ids.back();
        } else if (!line.empty() && line[0] == '"' && open != nullptr) {
            *open += quoted(line);
        } else {
            open = nullptr;
        }
    }
    std::erase(ids, std::string());
    return ids;
}

struct Texts {
    std::map<std::string, std::string> shown;  // Korean text -> the first file holding it
    std::set<std::string> all;                 // every literal, Korean or not
};

Texts CodeTexts() {
    Texts texts;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "src")) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string relative = fs::relative(entry.path(), kSource).generic_string();
        for (const std::string& literal : Literals(ReadAll(entry.path()))) {
            texts.all.insert(literal);
            if (!HasHangul(literal)) continue;
            if (!kNotShown.contains(relative)) texts.shown.emplace(literal, relative);
        }
    }
    return texts;
}

TEST(MgCatalogueEntriesTest, EveryTextShownHasAnEnglishEntryAndEveryEntryAText) {
    const Texts texts = CodeTexts();
    ASSERT_GT(texts.shown.size(), 200u) << "the scene's texts were not found under " << kSource;
    const std::vector<std::string> ids = MessageIds(ReadAll(kSource / "po" / "en.po"));
    const std::set<std::string> entries(ids.begin(), ids.end());

    std::string missing;
    for (const auto& [text, file] : texts.shown)
        if (!entries.contains(text)) missing += "\n  " + file + ": \"" + text + "\"";
    EXPECT_TRUE(missing.empty()) << "texts with no entry in po/en.po:" << missing;

    std::string unused;
    for (const std::string& id : entries)
        if (!texts.all.contains(id)) unused += "\n  \"" + id + "\"";
    EXPECT_TRUE(unused.empty()) << "entries of po/en.po no text in the code holds:" << unused;
}

// msgfmt refuses a text given twice, a "{0}" the translation lost, plural forms that do not
// match the header's rule.
TEST(MgCatalogueEntriesTest, TheCataloguePassesMsgfmtsChecks) {
    const fs::path po = kSource / "po" / "en.po";
    const std::string command = "msgfmt --check -o /dev/null '" + po.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

TEST(MgCatalogueEntriesTest, LiteralsAreReadAsTheCompilerJoinsThem) {
    const auto found = Literals(
        "// \"주석\"\n"
        "auto a = \"가\" \"나\";\n"
        "/* \"막힌 주석\" */ auto b = '\"'; auto c = \"다\\\"라\";\n"
        "f(\"마\", \"바\");\n");
    const std::vector<std::string> expected = {"가나", "다\\\"라", "마", "바"};
    EXPECT_EQ(found, expected);
}

}  // namespace
