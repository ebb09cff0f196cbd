// The end-of-match records: reading them, each player's note for every branch, and the cards
// raised when the hands open.
#include <gtest/gtest.h>

#include <algorithm>

#include "SamLocTestCards.h"
#include "games/samloc/rules/SamLocResult.h"

namespace {

using namespace samloc;
using samloctest::cards;

// The labels for heo and tứ quý end in a space because a count follows them directly, as in "Thối
// heo 1". The others have none, and the note adds its own separators.
SamLocTexts texts() {
    SamLocTexts t;
    t.Thang = "Thắng";
    t.La = "lá";
    t.Cong = "Cóng";
    t.Thoat = "Thoát";
    t.resultANTRANG = "Ăn trắng";
    t.resultTHOIHAI = "Thối heo ";
    t.resultTHOITUQUI = "Thối tứ quý ";
    t.resultCHATHAI = "Chặt heo ";
    t.resultCHATTUQUI = "Chặt tứ quý ";
    t.resultDENBAO = "Đền báo";
    t.resultDENSAM = "Đền sâm";
    t.resultDENTRANG = "Đền trắng";
    t.SamThanhCong = "Sâm thành công";
    t.SamThatBai = "Sâm thất bại";
    t.ChanSam = "Chặn sâm";
    return t;
}

TEST(SamLocResult, ARecordReadsItsFifteenFields) {
    const MoreInfo m = MoreInfo::read("1001,an,0:4:53:54:-1:x,5,1,2,3,2,7,-1,1,0,-2000,4,true");
    EXPECT_EQ(m.userIdText, "1001");
    EXPECT_EQ(m.userId, 1001);
    EXPECT_EQ(m.nickName, "an");
    // Six entries go in and three stay: 54 and -1 are out of range and x is no number. Bad entries
    // are skipped without spoiling the rest of the list.
    EXPECT_EQ(m.listCard, (CardList{0, 4, 53}));  // ids outside 0-53 and no numbers dropped
    EXPECT_EQ(m.autoWin, 5);
    EXPECT_EQ(m.heo, 1);
    EXPECT_EQ(m.tuQuy, 2);
    EXPECT_EQ(m.playerNo, 3);
    EXPECT_EQ(m.winRank, 2);
    EXPECT_EQ(m.cardLength, 7);
    EXPECT_EQ(m.biDen, -1);
    EXPECT_EQ(m.chatHeo, 1);
    EXPECT_EQ(m.chatTuQuy, 0);
    EXPECT_EQ(m.coin, -2000);
    EXPECT_EQ(m.positon, 4);
    EXPECT_TRUE(m.isLeave);

    // A nick holding "," keeps the fields after it in place.
    const MoreInfo n = MoreInfo::read("1002,a,b,,c,,0,0,0,2,1,0,0,0,0,5000,2,false");
    // The record splits into 18 pieces where 15 are expected, so the nick takes the three extra
    // ones. One piece before it and thirteen after it are fixed, which leaves "a", "b", "" and "c"
    // to be joined again with commas.
    EXPECT_EQ(n.userId, 1002);
    EXPECT_EQ(n.nickName, "a,b,,c");
    EXPECT_EQ(n.playerNo, 2);
    EXPECT_EQ(n.winRank, 1);
    EXPECT_EQ(n.coin, 5000);
    EXPECT_EQ(n.positon, 2);
    EXPECT_FALSE(n.isLeave);

    // Short, empty or wordy records read as zeros; only "true" is a leaver.
    for (const char* bad : {"", "x", "1003,n,,a,b,c,d,e,f,g,h,i,j,k,TRUE", "1e999,n"}) {
        // Reading also has to get through an id too large for any number type, since an exception
        // would end the test.
        const MoreInfo b = MoreInfo::read(bad);
        EXPECT_EQ(b.playerNo, 0) << bad;
        EXPECT_EQ(b.winRank, 0) << bad;
        EXPECT_FALSE(b.isLeave) << bad;
    }

    // A card list longer than a hand keeps a hand's worth, here and in the đền list.
    const MoreInfo longHand =
        MoreInfo::read("1004,n,0:1:2:3:4:5:6:7:8:9:10:11,0,0,0,1,1,12,0,0,0,0,1,false");
    // The first ten ids are kept, even though the record's own count of cards says 12.
    EXPECT_EQ(longHand.listCard, (CardList{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(SamLocExtraText::split("@@@0:1:2:3:4:5:6:7:8:9:10:11").denCards.size(), 10u);
}

TEST(SamLocResult, TheExtraTextAndItsLookups) {
    const std::string records =
        "1001,an,,0,0,0,1,2,3,0,0,0,0,1,false|1002,binh,,0,0,0,2,1,0,0,0,0,0,2,false";
    // "@@@" divides the records from the đền list, and "|" divides one record from the next. 99 is
    // dropped from the list just as in a record's cards.
    const auto e = SamLocExtraText::split(records + "@@@4:5:99:6");
    EXPECT_EQ(e.records, records);
    EXPECT_EQ(e.denCards, (CardList{4, 5, 6}));
    // Without the marker the whole text is records and the đền list is empty.
    EXPECT_TRUE(SamLocExtraText::split(records).denCards.empty());
    EXPECT_EQ(SamLocExtraText::split(records).records, records);

    EXPECT_EQ(getMoreInfoByUserID(records, "1002")->nickName, "binh");
    // "100" is the beginning of both ids, so this fails if the lookup matches less than the whole
    // id.
    EXPECT_FALSE(getMoreInfoByUserID(records, "100"));
    EXPECT_EQ(getMoreInfoByPlayerNo(records, 1)->nickName, "an");
    EXPECT_FALSE(getMoreInfoByPlayerNo(records, 3));
    // An empty text reads as a record with player number 0, as the test above shows, so the lookup
    // must not take it for player 0.
    EXPECT_FALSE(getMoreInfoByPlayerNo("", 0));
}

TEST(SamLocResult, TheNoteOfEveryBranch) {
    struct Case {
        const char* what;
        const char* record;  // fields 3 to 14: autoWin heo tuQuy pn rank left biDen chatHeo
                             // chatTuQuy coin pos leave
        SamLocOutcome outcome;
        const char* note;
    };
    // The outcome is the same for everyone at the table; the note depends on how a player's record
    // relates to it, for example whether playerNo equals samUserNo or userWinNo.
    const SamLocOutcome none{};
    const SamLocOutcome autoWon{.userWinNo = 2, .haveUserAutoWin = true};
    const SamLocOutcome samWon{.samUserNo = 2, .samSuccess = true, .userWinNo = 2};
    const SamLocOutcome samStopped{.samUserNo = 2, .userWinNo = 3, .haveUserChanSam = true};
    // This differs from samStopped only in haveUserChanSam. The same winning record gives "Chặn
    // sâm " with the flag and an empty note without it.
    const SamLocOutcome samLostToTwo{.samUserNo = 2, .userWinNo = 3};
    // Some rows come in pairs that differ in one thing. Ten cards left read "Cóng " in a normal
    // loss but "10 lá " after an instant win, and one heo is left out for instant win kind 5 but
    // counted for kind 7. Where there is a note, its parts are joined by " - " and it ends in a
    // space.
    const Case cases[] = {
        {"winner", "0,0,0,1,1,0,0,1,1,0,1,false", none, "Thắng - Chặt heo 1 - Chặt tứ quý 1 "},
        {"loser with cards left", "0,1,0,2,2,4,0,0,0,0,2,false", none, "4 lá - Thối heo 1 "},
        {"cóng", "0,0,0,2,3,10,0,0,0,0,2,false", none, "Cóng "},
        {"ten cards after an instant win", "0,0,0,3,2,10,-3,0,0,0,3,false", autoWon,
         "Đền trắng - 10 lá "},
        {"đền báo", "0,0,1,3,2,6,-1,0,0,0,3,false", none, "Đền báo - 6 lá - Thối tứ quý 1 "},
        {"another đền kind reads as báo", "0,0,0,3,2,6,-9,0,0,0,3,false", none, "Đền báo - 6 lá "},
        {"leaver", "0,0,0,4,3,4,0,0,0,0,4,true", none, "Thoát - 4 lá "},
        {"instant win", "5,1,0,2,1,0,0,0,0,0,2,false", autoWon, "Ăn trắng "},
        {"instant win of kind 7 counts", "7,1,0,2,1,0,0,0,0,0,2,false", autoWon,
         "Ăn trắng - Thối heo 1 "},
        {"sâm won", "0,0,0,2,1,0,0,0,0,0,2,false", samWon, "Sâm thành công "},
        {"sâm won, another player", "0,0,0,3,2,10,-2,0,0,0,3,false", samWon, "Đền sâm "},
        {"sâm lost", "0,1,0,2,2,5,0,0,0,0,2,false", samStopped, "Sâm thất bại - Thối heo 1 "},
        {"sâm stopped", "0,0,0,3,1,0,0,0,0,0,3,false", samStopped, "Chặn sâm "},
        {"sâm lost to two first-ranked", "0,0,0,3,1,0,0,0,0,0,3,false", samLostToTwo, ""},
        {"instant win after a sâm", "5,0,0,4,2,0,0,0,0,0,4,false", samStopped, ""},
    };
    for (const auto& c : cases) {
        // The prefix supplies the id, the nick and an empty card list, so the twelve values of a
        // row start at autoWin and complete the fifteen fields.
        const MoreInfo m = MoreInfo::read(std::string("1,n,,") + c.record);
        EXPECT_EQ(m.getMyMoreInfo(c.outcome, texts()), c.note) << c.what;
    }
}

TEST(SamLocResult, RaisedCardsByMembershipWhateverTheOrder) {
    struct Case {
        const char* what;
        const char* hand;
        int kind;
        const char* raised;
    };
    // The last two rows use the same hand, which holds all three đền cards: kind -1 raises them
    // and kind 0 raises nothing, although the list is passed both times.
    const Case cases[] = {
        {"four 2s", "3s 4c 5d 6h 7s 2s 2c 2d 2h 9c", 5, "2s 2c 2d 2h"},
        {"three triples", "3s 3c 3d 5s 5c 5d 9h 9s 9c Kd", 3, "3s 3c 3d 5s 5c 5d 9h 9s 9c"},
        {"five pairs", "3s 3c 5d 5h 7s 7c 9d 9h Js Jc", 2, "3s 3c 5d 5h 7s 7c 9d 9h Js Jc"},
        {"đền", "3s 4c 5d 6h 7s 8c 9d 10h Js Qc", -1, "4c 7s Qc"},
        {"no special hand", "3s 4c 5d 6h 7s 8c 9d 10h Js Qc", 0, ""},
    };
    const CardList den = cards("Qc 4c 7s");
    for (const auto& c : cases) {
        CardList hand = cards(c.hand);
        const CardList raised = cards(c.raised);
        // The second pass has the same cards in reverse, so marks tied to fixed positions would
        // fail. In the triples hand, for example, the unraised Kd moves from last to first.
        for (int pass = 0; pass < 2; ++pass) {
            const auto marks = GetCardAutoWin(hand, c.kind, den);
            // The marks run parallel to the hand, one per card, and the loop below indexes both,
            // so a wrong size has to stop the test here.
            ASSERT_EQ(marks.size(), hand.size()) << c.what;
            for (size_t i = 0; i < hand.size(); ++i) {
                const bool in = std::find(raised.begin(), raised.end(), hand[i]) != raised.end();
                EXPECT_EQ(marks[i], in ? 1 : 0)
                    << c.what << " card " << hand[i] << " pass " << pass;
            }
            std::reverse(hand.begin(), hand.end());
        }
    }
}

TEST(SamLocResult, TheServersRecordReadsBack) {
    MoreInfo m;
    // The id does not fit in 32 bits, so it shows that neither writing nor reading cuts it short.
    m.userId = 9007199254740;
    // The nick contains characters that separate fields and records.
    m.nickName = "a,b|c;d";
    m.listCard = {0, 17, 51};
    m.autoWin = 5;
    m.heo = 1;
    m.tuQuy = 2;
    m.playerNo = 3;
    m.winRank = 4;
    m.cardLength = 9;
    m.biDen = -1;
    m.chatHeo = 2;
    m.chatTuQuy = 1;
    m.coin = -12000;
    m.positon = 2;
    m.isLeave = true;
    const std::string text = m.text();
    // Each separator in the nick becomes a space. The nick is therefore changed for good, which is
    // why it is not among the fields compared after reading back.
    EXPECT_EQ(text, "9007199254740,a b c d,0:17:51,5,1,2,3,4,9,-1,2,1,-12000,2,true");
    const MoreInfo back = MoreInfo::read(text);
    EXPECT_EQ(back.userId, m.userId);
    EXPECT_EQ(back.listCard, m.listCard);
    // Writing the record a second time gives the same text, so nothing else is lost on the way.
    EXPECT_EQ(back.text(), text);
}

TEST(SamLocResult, InstantWinsOfADealtHand) {
    // The rows that give 0 are near misses: one red ace among nine black cards, four pairs with
    // two odd cards, and a hand of three cards. The five pairs and the three triples show that
    // kinds 2 and 3 need no more than that, whatever the suits.
    const std::pair<const char*, int> cases[] = {
        {"2s 2c 2d 2h 3s 5c 7d 9h Js Kc", 5},
        {"As 2c 3d 4h 5s 6c 7d 8h 9s 10c", 1},  // poor: A to 10
        {"5s 6c 7d 8h 9s 10c Jd Qh Ks Ac", 1},  // rich
        {"3s 3c 3d 7s 7c 7h Js Jc Jd 2h", 3},
        {"3s 3c 5d 5h 7s 7c 9d 9h Js Jc", 2},
        {"3s 4s 6c 8s 9c 10c Js Qc Ks Ac", 4},  // all black
        {"3d 4h 6d 8h 9d 10d Jh Qd Kh Ad", 4},  // all red
        {"3s 4s 6c 8s 9c 10c Js Qc Ks Ad", 0},
        {"3s 3c 5d 5h 7s 7c 9d 9h Js Qc", 0},  // four pairs
        {"3s 4c 5d", 0},                       // not a dealt hand
    };
    for (const auto& [hand, kind] : cases)
        EXPECT_EQ(instantWinOf(cards(hand)), kind) << hand;
    // The kind numbers are not a ranking: 5 gets a lower value than 1, and 3 a lower one than 2,
    // so kinds have to be compared through this function.
    EXPECT_LT(instantWinStrength(5), instantWinStrength(1));
    EXPECT_LT(instantWinStrength(3), instantWinStrength(2));
    // Kind 0, a hand without an instant win, has a value of its own, so the function can be called
    // for any result of instantWinOf.
    EXPECT_EQ(instantWinStrength(0), 99);
}

}  // namespace
