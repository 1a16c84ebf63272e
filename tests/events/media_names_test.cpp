// The picture and sound names of an event are plain names in the campaign's Media folder; any other name is
// left out, whatever the campaign or the other player's saved game says.
#include "events/media_names.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qvk {
namespace media_names_test {

TEST(MediaNames, OnlyPlainNamesInsideTheMediaFolderAreTaken)
{
    struct Case {
        const char* name;
        bool plain;
    };
    const Case cases[] = {
        {"war.bmp", true},
        {"Front Line 2.bmp", true},
        {"drums", true},
        {"../war.bmp", false},
        {"..", false},
        {"a..b.bmp", false},
        {"Media/war.bmp", false},
        {"Media\\war.bmp", false},
        {"/etc/passwd", false},
        {"\\\\server\\share", false},
        {"C:war.bmp", false},
        {"C:\\war.bmp", false},
        {"", false},
        {".", false},
        {"war\n.bmp", false},
    };
    for (const Case& c : cases) EXPECT_EQ(plain_media_name(c.name), c.plain) << c.name;
}

TEST(MediaNames, ListKeepsThePlainNamesInOrder)
{
    EXPECT_EQ(media_names("war.bmp, front.bmp ,,../x.bmp,C:\\y.bmp, last.bmp", "test_media_names"),
              (std::vector<std::string>{"war.bmp", "front.bmp", "last.bmp"}));
    EXPECT_TRUE(media_names("", "test_media_names").empty());
    EXPECT_TRUE(media_names(" , ", "test_media_names").empty());
}

} // namespace media_names_test
} // namespace qvk
