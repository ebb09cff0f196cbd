// The voice: lines at once and in 1500 ms slots, the 'đã ù' guard and its reset, the card
// names of every group, and the winner's cước named one by one at the end of a match.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "games/chan/rules/ActionKeys.h"
#include "games/chan/view/SoundController.h"

namespace {

using namespace chantest;
using danhchan::ActionKeys;
using Played = danhchan::ActionSound::Played;

class VoiceTest : public TableFixture {
  protected:
    danhchan::SoundController& voice() { return table().soundController(); }
    const std::vector<Played>& played() { return voice().actionSound.played(); }
};

TEST_F(VoiceTest, EachEntryPointPlaysOnlyTheLinesItKnows) {
    voice().random = [] { return 0.0; };
    voice().playActionSound(ActionKeys::DUOI);
    voice().playActionSound(ActionKeys::DA_U);  // known to the queue only
    voice().playActionSound(-1);
    voice().PlayArrActionSound(ActionKeys::DUOI);  // known to the immediate entry only
    voice().PlayArrActionSound(82);                // no line
    EXPECT_EQ(played(), (std::vector<Played>{{ActionKeys::DUOI, 155}}));
    EXPECT_TRUE(voice().listPlayActionSound.empty());
}

TEST_F(VoiceTest, QueuedLinesTakeSlotsOf1500ms) {
    voice().random = [] { return 0.99; };
    voice().PlayArrActionSound(ActionKeys::VAO_GA_CHIU);
    voice().PlayArrActionSound(ActionKeys::AN_GA_NUOI);
    ASSERT_EQ(played(), (std::vector<Played>{{95, 153}}));
    loop.advance(1490);
    EXPECT_EQ(played().size(), 1u);
    loop.advance(20);
    // The frame of a range was drawn when the line was queued: the last of 167-168.
    EXPECT_EQ(played().back(), (Played{105, 168}));
    loop.advance(1500);
    EXPECT_TRUE(voice().listPlayActionSound.empty());
}

TEST_F(VoiceTest, TheDaUGuardDropsASecondLineAndTheResetFreesIt) {
    voice().random = [] { return 0.0; };
    voice().PlayArrActionSound(ActionKeys::VAO_GA_NHAI);
    voice().PlayArrActionSound(ActionKeys::DA_U);
    voice().PlayArrActionSound(ActionKeys::DA_U);  // one waits already
    EXPECT_EQ(voice().listPlayActionSound, (std::vector<int>{154, 164}));
    EXPECT_EQ(voice().uState, 0);
    loop.advance(1510);
    EXPECT_EQ(voice().uState, 1);
    voice().PlayArrActionSound(ActionKeys::DA_U);  // one plays
    EXPECT_EQ(voice().listPlayActionSound.size(), 1u);
    loop.advance(1500);
    EXPECT_EQ(voice().uState, -1);
    voice().PlayArrActionSound(ActionKeys::DA_U);  // its slot has ended
    EXPECT_EQ(voice().uState, 1);
    // A reset while a 'đã ù' waits frees the guard and ends the slot under way: the next line
    // starts at once and keeps its own full slot.
    voice().PlayArrActionSound(ActionKeys::VAO_GA_CHIU);
    voice().ResetAll();
    EXPECT_EQ(voice().uState, -1);
    loop.advance(1000);
    voice().PlayArrActionSound(ActionKeys::DA_U);
    EXPECT_EQ(played().back().id, ActionKeys::DA_U);
    loop.advance(1000);
    EXPECT_EQ(voice().listPlayActionSound.size(), 1u);
    loop.advance(600);
    EXPECT_TRUE(voice().listPlayActionSound.empty());
}

TEST_F(VoiceTest, EveryCardIsNamedByItsNumberAndKind) {
    voice().random = [] { return 0.0; };
    struct Case {
        int card, id, frame;
    };
    // Group = card / 4: Vạn 2..9 (groups 0-7), Chi Chi (8), Văn 2..9 (9-16), Sách 2..9.
    for (const auto& c : {Case{0, 1, 3}, Case{12, 13, 24}, Case{28, 30, 58}, Case{32, 0, 2},
                          Case{36, 2, 7}, Case{48, 14, 29}, Case{64, 31, 60}, Case{68, 3, 8},
                          Case{96, 32, 63}}) {
        play().PlayCardIDSound(c.card);
        EXPECT_EQ(played().back(), (Played{c.id, c.frame})) << c.card;
    }
    // Queued, a card's name waits for its slot.
    play().PlayCardIDSoundTimeOut(12);
    EXPECT_EQ(played().back(), (Played{13, 24}));
    EXPECT_EQ(ActionKeys::caiLine(32), ActionKeys::BOC_CAI_CHI_CHI);
    EXPECT_EQ(ActionKeys::caiLine(60), 92);  // Bát Văn
    EXPECT_EQ(ActionKeys::caiLine(100), std::nullopt);
}

class CuocWalkTest : public VoiceTest {
  protected:
    CuocWalkTest() { voice().random = [] { return 0.0; }; }
    // The end of a match as the host hands it over: one record per player, then the cước part.
    void endMatch(const std::string& cuocPart) {
        const json rd = {{ME, 300, 0, 0, 0, "an"}, {1002, -300, 0, 0, 0, "u2"}};
        host->gameScreen->updateInterfaceWhenEndMatchAndGetResultString(
            rd, std::to_string(static_cast<long>(ME)) + ",1,,0,0,0,0,0,0,1,1|1002,2,,0,0,0,0,0,0,1,0@" +
                    cuocPart);
    }
};

TEST_F(CuocWalkTest, TheWinnersCuocAreNamedOneEvery1500ms) {
    // Xuông, two Tôm, cước gà, a lone Địa Ù, Địa Chíu Ù, five Thiên Khai, Thông, and a code that
    // is no number: those without a line keep their step and say nothing.
    endMatch("5*Báo sai;1_10_28_4_39_38_2_x;1;9");
    const std::vector<Played> lines = {{37, 70}, {41, 84}, {-1, 0}, {107, 169},
                                       {-1, 0},  {-1, 0},  {38, 75}, {-1, 0}};
    std::vector<Played> heard;
    for (size_t step = 0; step < lines.size(); ++step) {
        if (step > 0) {
            loop.advance(1490);
            EXPECT_EQ(played().size(), heard.size()) << "early at step " << step;
            loop.advance(10);
        }
        if (lines[step].frame) heard.push_back(lines[step]);
        EXPECT_EQ(played(), heard) << "step " << step;
    }
    EXPECT_TRUE(voice().listSound.empty());
    loop.advance(5000);
    EXPECT_EQ(played(), heard);
    // The board's lines by cước and count.
    EXPECT_EQ(ActionKeys::cuocLine(14, 4), 51);  // four Lèo
    EXPECT_EQ(ActionKeys::cuocLine(18, 1), 73);  // Bòn
    EXPECT_EQ(ActionKeys::cuocLine(25), 75);     // Phá Thiên
    EXPECT_EQ(ActionKeys::cuocLine(16, 5), std::nullopt);
    EXPECT_EQ(ActionKeys::cuocLine(22), std::nullopt);
    EXPECT_EQ(ActionKeys::cuocLine(23), std::nullopt);
}

TEST_F(CuocWalkTest, NoWalkWithoutADeclaredWinAndNoneOutlivesTheNextEndOrTheBoard) {
    // A win by a player leaving and a part without codes name nothing; a drawn match says
    // only that it is drawn.
    const Played drawn{ActionKeys::HOA_CA_LANG, 69};
    for (const char* part : {"1;1_2;0;6", "5"}) {
        endMatch(part);
        loop.advance(3000);
        EXPECT_TRUE(played().empty()) << part;
    }
    endMatch("0*");
    loop.advance(3000);
    EXPECT_EQ(played(), (std::vector<Played>{drawn}));
    // The next end of match ends a walk still under way, and with it the slot of a queued line.
    endMatch("5;1_2_3;0;6");
    voice().PlayArrActionSound(ActionKeys::VAO_GA_CHIU);
    endMatch("0*");
    loop.advance(3000);
    EXPECT_EQ(played(), (std::vector<Played>{drawn, {37, 70}, {95, 153}, drawn}));
    EXPECT_TRUE(voice().listPlayActionSound.empty());
    // Back in the lobby the walk stops.
    endMatch("5;1_2_3;0;6");
    loop.advance(1500);
    ASSERT_EQ(played().size(), 6u);
    host->goToLobbyScreen();
    loop.advance(3000);
    EXPECT_EQ(played().size(), 6u);
    EXPECT_TRUE(voice().listSound.empty());
}

}  // namespace
