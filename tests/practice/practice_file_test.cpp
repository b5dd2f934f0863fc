// Reading practice text files: the character sets, what is refused and why.
#include "doubles/fake_files.h"
#include "doubles/work_directory.h"
#include "practice/practice_file.h"
#include "records/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The unnamed stream is destroyed at the end of its statement, which flushes and closes the file
// before a test reads it. Writing the same name again truncates what an earlier case left there.
void writeFile(const std::string& name, const std::string& bytes)
{
    std::ofstream(name, std::ios::binary) << bytes;
}

std::string repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

struct ReadCase {
    const char* name;
    std::string bytes;
    std::string text;   // expected text when accepted
    // An empty error marks the case as accepted: text is compared only then.
    std::string error;  // a part of the expected message when refused
};

TEST(PracticeFile, CharacterSetsAndRefusals)
{
    // Two bytes, ReadBytes - 4 letters and three bytes make ReadBytes + 1, so a read of ReadBytes
    // ends after two of the euro sign's three bytes. Were that rest judged malformed, the whole
    // file would count as Windows-1252 and the text would begin \xC3\xA9 instead of \xE9.
    const std::string cut = "\xC3\xA9" + std::string(PracticeFileLimits::ReadBytes - 4, 'a') + "\xE2\x82\xAC";
    // In the tab case 12345678 already ends on a stop, so its tab gives eight blanks. The d then
    // stands in column 16, and the next two tabs run to 24 and 32: 7 + 8 = 15 blanks.
    const ReadCase cases[] = {
        {"Windows-1252 stays as it is", "caf\xE9 \x80\r\n", "caf\xE9 \x80\r\n", ""},
        {"UTF-8 without its mark", "caf\xC3\xA9 \xE2\x82\xAC\n", "caf\xE9 \x80\n", ""},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" "abc \xC3\xBC", "abc \xFC", ""},
        {"malformed UTF-8 is Windows-1252", "caf\xC3(", "caf\xC3(", ""},
        {"an overlong form is no UTF-8", "\xC0\xAF", "\xC0\xAF", ""},
        {"a sequence cut by the read limit is dropped", cut, "\xE9" + std::string(11999, 'a'), ""},
        {"12000 bytes are used", std::string(13000, 'q'), std::string(12000, 'q'), ""},
        {"12000 bytes of converted text", repeat("\xC3\xA9", 12500), std::string(12000, '\xE9'), ""},
        {"a character outside Windows-1252", "a\nb\xC4\x85", "", "line 2 holds the character U+0105"},
        {"a NUL byte", std::string("ab\0c", 4), "", "line 1 holds a NUL byte"},
        {"another control byte", "a\r\n\x1B", "", "line 2 holds the control byte 0x1B"},
        {"tabs become blanks to the next stop of eight", "a\tb\r\n\tc\n12345678\td\t\te",
         "a       b\r\n        c\n12345678        d" + std::string(15, ' ') + "e", ""},
        {"blanks for tabs stay within 12000 bytes", std::string(11999, 'q') + "\t", std::string(11999, 'q') + " ", ""},
        {"an empty file", "", "", "is empty"},
        {"only the mark", "\xEF\xBB\xBF", "", "is empty"},
    };
    ScopedWorkDirectory dir;
    Files files;
    for (const ReadCase& c : cases) {
        writeFile("t.txt", c.bytes);
        const PracticeFileText got = ReadPracticeFile(files, "t.txt");
        if (c.error.empty()) {
            EXPECT_TRUE(got.ok()) << c.name << ": " << got.error;
            EXPECT_EQ(got.text, c.text) << c.name;
        } else {
            // A refusal has to give both the reason and the file's name; the wording around them
            // is left open here.
            EXPECT_NE(got.error.find(c.error), std::string::npos) << c.name << ": " << got.error;
            EXPECT_NE(got.error.find("t.txt"), std::string::npos) << c.name;
        }
    }
}

TEST(PracticeFile, RefusesWhatIsNoRegularFileOrTooLarge)
{
    ScopedWorkDirectory dir;
    std::filesystem::create_directory("folder.txt");
    ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);  // opening it must not wait for a writer
    writeFile("big.txt", "");
    std::filesystem::resize_file("big.txt", PracticeFileLimits::MaxFileSize + 1);
    const struct {
        const char* path;
        const char* error;
    } cases[] = {
        {"folder.txt", "folder.txt is not a text file: it is not a regular file."},
        {"pipe.txt", "pipe.txt is not a text file: it is not a regular file."},
        {"big.txt", "The text file big.txt is too large: at most 16 MB can be opened."},
        {"missing.txt", "missing.txt was not found."},
    };
    Files files;
    // Here the whole message is compared, so a change of wording in the reader fails this test.
    for (const auto& c : cases)
        EXPECT_EQ(ReadPracticeFile(files, c.path).error, c.error) << c.path;
}

TEST(PracticeFile, ReportsADeniedFile)
{
    ScopedWorkDirectory dir;
    writeFile("secret.txt", "abc");
    // For an ordinary user openFault stays unset and chmod takes away every permission bit, so the
    // refusal comes from the file system itself. Both ways must end in the same message.
    FaultyFiles files;
    if (geteuid() == 0)  // the superuser reads every file: the open is made to fail
        files.openFault = [](const std::string& p, int) { return p == "secret.txt" ? EACCES : 0; };
    else
        ASSERT_EQ(chmod("secret.txt", 0), 0);
    EXPECT_EQ(ReadPracticeFile(files, "secret.txt").error, "Access to secret.txt was denied.");
}
}  // namespace
