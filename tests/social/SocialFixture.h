/*
 * Brings the client to a lobby without its tips popup and gives the social tests a way into the
 * task screen and its rows. openTasks taps the lobby button, waits for request 820 and sends the
 * states made by taskAnswer. The row helpers then work on the tab being shown, so a test picks the
 * tab before asking for a row.
 */
#pragma once

#include "lobby/LobbyFixture.h"

#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "social/NetTask.h"
#include "core/Util.h"
#include "support/NodeSearch.h"
#include "support/ServerAnswers.h"

#include <algorithm>
#include <string>

using testsupport::completeRequired;

// The lobby with its tips popup closed, and helpers for the task screen.
class SocialFixture : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be checked
        // before the lobby is used.
        if (HasFatalFailure()) return;
        if (lobby() && lobby()->getChildByTag(MainFaceNew::kLoginTipsPopupTag)) harness.pressBack();
        harness.advanceFrames(2);
    }

    static Ans_S_ZJH_CLIENT_TASK_CHECK taskAnswer(std::initializer_list<unsigned> daily, std::initializer_list<unsigned> system) {
        Ans_S_ZJH_CLIENT_TASK_CHECK answer;
        answer.set_task_result(E_QZ_SUCCESS);
        for (unsigned state : daily) answer.add_day_task_done(state);
        for (unsigned state : system) answer.add_system_task_done(state);
        return answer;
    }

    // The lobby's task button, then the server's task states.
    NetTask* openTasks(const Ans_S_ZJH_CLIENT_TASK_CHECK& states) {
        // Taken before the tap, so an earlier task request isn't mistaken for this one.
        const std::size_t asked = server.framesWithSub(820).size();
        if (!tap("mainfaceNew/rw.png") || !sent<Req_S_ZJH_CLIENT_TASK_CHECK>(820, asked + 1)) return nullptr;
        if (!answer(820, states)) return nullptr;
        harness.advanceFrames(2);
        return sceneLayerOf<NetTask>();
    }

    static Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO profileAnswer(Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO answer = {}) {
        // Overwrites the result passed in, so this helper makes successful answers only.
        answer.set_result(E_QZ_SUCCESS);
        completeRequired(answer);
        return answer;
    }

    NetTask* tasks() const { return sceneLayerOf<NetTask>(); }

    // The button of a row of the shown tab, the table scrolled so that the row is on view;
    // null when the row shows no button.
    engine::MenuItem* rowButton(int row) const {
        NetTask* screen = tasks();
        auto* table = screen ? dynamic_cast<engine::TableView*>(screen->getChildByTag(NetTask::kTableTag)) : nullptr;
        if (table == nullptr) return nullptr;
        // The offset is held between the table's minimum and 0, so rows near either end don't push
        // the table past its edge. The minimum is applied last and wins if it lies above 0.
        const float wanted = -table->offsetOfIndex(static_cast<unsigned>(row)).y;
        table->setContentOffset(engine::Vec2(0, std::max(table->minContainerOffset().y, std::min(0.0f, wanted))));
        engine::TableViewCell* cell = table->cellAtIndex(static_cast<unsigned>(row));
        engine::Node* menu = cell ? cell->getChildByTag(NetTask::kButtonMenuTag) : nullptr;
        // An absent or empty menu gives null, which is how a row without a button is told apart.
        return menu && !menu->getChildren().empty() ? dynamic_cast<engine::MenuItem*>(menu->getChildren().front()) : nullptr;
    }

    std::string rowCaption(int row) const { return testsupport::firstLabelText(rowButton(row)); }

    bool tapRow(int row) { return harness.tap(rowButton(row)); }
};
