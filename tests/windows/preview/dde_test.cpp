/*
 * Checks the two-step talk with a browser over a scripted DDE layer: one conversation shows the
 * page, and a second activates the window named by the reply to the first. The script's accept
 * decides whether a conversation opens and its reply answers the requests, while the conversations
 * are recorded for the checks. The second one stays open after the call, so state carries over
 * from one call to the next.
 */
#include "preview/dde.h"
#include "support/stand_ins.h"
#include "windows/preview/dde_conversation.h"

#include <QObject>
#include <gtest/gtest.h>

namespace {

const QString kPage = QStringLiteral("/web, site/~zand.htm");  // a comma goes in unchanged

// Only the show request gets the given reply. Any other topic gets nullopt, which stands for a
// refused request.
ScriptedDde browserReplying(std::optional<QString> reply)
{
    ScriptedDde dde;
    dde.accept = [](const QString& service, const QString&) { return service == QStringLiteral("browser"); };
    dde.reply = [reply](const QString& topic, const QString&) {
        return topic == QStringLiteral("WWW_ShowFile") ? reply : std::optional<QString>();
    };
    return dde;
}

}  // namespace

TEST(Dde, NoBrowserMeansFalseAndNoRequest)
{
    ScriptedDde dde;
    EXPECT_FALSE(dde_show_file(dde, QStringLiteral("browser"), kPage));
    EXPECT_TRUE(dde.conversations.empty());
    EXPECT_FALSE(dde.isOpen());
}

TEST(Dde, ShowsTheFileThenActivatesTheWindowOfTheReplysFirstCharacter)
{
    // The window number is the character code of the reply's first character, not the number it
    // spells: "12" begins with '1', code 49, and gives "49,0". Without a first character the
    // number is left out.
    const std::pair<std::optional<QString>, QString> cases[] = {
        {QStringLiteral("12"), QStringLiteral("49,0")},
        {QStringLiteral("\x01"), QStringLiteral("1,0")},
        {QString(), QStringLiteral(",0")},
        {std::nullopt, QStringLiteral(",0")},  // a refused request
    };
    for (const auto& [reply, activate] : cases) {
        SCOPED_TRACE(activate.toStdString());
        ScriptedDde dde = browserReplying(reply);
        EXPECT_TRUE(dde_show_file(dde, QStringLiteral("browser"), kPage));
        ASSERT_EQ(dde.conversations.size(), 2u);
        const auto& show = dde.conversations[0];
        EXPECT_EQ(show.service, QStringLiteral("browser"));
        EXPECT_EQ(show.topic, QStringLiteral("WWW_ShowFile"));
        EXPECT_EQ(show.items, QStringList{QStringLiteral("/web, site/~zand.htm,text/html,-1,")});
        EXPECT_TRUE(show.closed);
        const auto& activateTalk = dde.conversations[1];
        EXPECT_EQ(activateTalk.topic, QStringLiteral("WWW_Activate"));
        EXPECT_EQ(activateTalk.items, QStringList{activate});
        EXPECT_FALSE(activateTalk.closed);  // left open until the next call
        EXPECT_TRUE(dde.isOpen());
    }
}

TEST(Dde, ASecondCallClosesTheConversationLeftOpen)
{
    ScriptedDde dde = browserReplying(QStringLiteral("7"));
    ASSERT_TRUE(dde_show_file(dde, QStringLiteral("browser"), kPage));
    // Runs while the second call tries to open its conversation, the one moment at which the order
    // of closing and opening can be seen.
    dde.accept = [&](const QString&, const QString&) {
        EXPECT_TRUE(dde.conversations[1].closed) << "opened before the old conversation was closed";
        return false;
    };
    EXPECT_FALSE(dde_show_file(dde, QStringLiteral("browser"), kPage));
    // Still two, because a conversation that was not accepted is not recorded.
    EXPECT_EQ(dde.conversations.size(), 2u);
    EXPECT_FALSE(dde.isOpen());
}

TEST(Dde, AnActivateThatCannotBeOpenedIsIgnored)
{
    ScriptedDde dde = browserReplying(QStringLiteral("12"));
    dde.accept = [](const QString&, const QString& topic) { return topic == QStringLiteral("WWW_ShowFile"); };
    // The page has been shown by then, so the result stays true.
    EXPECT_TRUE(dde_show_file(dde, QStringLiteral("browser"), kPage));
    EXPECT_EQ(dde.conversations.size(), 1u);
}

TEST(Dde, PendingEventsRunBetweenTheTwoConversations)
{
    // The queued call runs only once events are processed. It is still pending at the first
    // opening and done at the second, hence false, then true.
    QObject context;
    bool ran = false;
    QMetaObject::invokeMethod(
        &context, [&] { ran = true; }, Qt::QueuedConnection);

    ScriptedDde dde;
    std::vector<bool> seen;
    dde.accept = [&](const QString&, const QString&) {
        seen.push_back(ran);
        return true;
    };
    dde_show_file(dde, QStringLiteral("browser"), kPage);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}
