#pragma once

#include "account/AccountForm.h"
#include "engine/TableView.h"
#include "model/FixedRecords.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class LayerColor;
}

// The security-question page: the logged-in player picks three questions from the packaged
// lists ("problemOne.txt", "problemTwo.txt", "problemThree.txt") in a pop-up list, types the
// answers and sends them. The page returns to the profile page (origin 0) or the task screen
// (origin 1). While it is on stage it observes "msg_rev_all".
class NetPassWord : public AccountForm, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kOriginProfile = 0;
    static constexpr int kOriginTasks = 1;
    static constexpr int kQuestionLabelTag = 1001;  // + question index
    static constexpr int kAnswerFrameTag = 109;     // + question index
    static constexpr int kCaretTag = 4;             // + question index; the answer fields are 1-3
    static constexpr int kSuccessTag = 0;
    static constexpr int kCancelButtonTag = 20;
    static constexpr int kConfirmButtonTag = 21;
    static constexpr int kChoiceButtonTag = 30;     // + question index
    static constexpr int kMaxCharacters = 11;
    static constexpr unsigned kShownLines = 4;
    // The ids the server expects: the list's first id plus the line index.
    static constexpr std::array<int, 3> kFirstId{1, 7, 12};
    static constexpr std::array<int, 3> kDefaultId{1, 6, 12};

    static NetPassWord* create();
    bool init() override;
    ~NetPassWord() override;

    void setOrigin(int origin) { origin_ = origin; }
    void setKeptProfile(const S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO& profile) { keptProfile_ = profile; }

    // The buttons' dispatcher (by the item's tag).
    void menuCallback(engine::Ref* sender);
    // Sub 104.
    void handleMessageLogin(engine::Ref* object) override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    void touchInSureButton(int tag) override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void keyBackClicked() override;

    engine::TextFieldTTF* answerField(int question) const { return answerFields_.at(question); }
    engine::LayerColor* questionPanel() const { return questionPanel_; }
    engine::TableView* questionTable() const { return questionTable_; }
    int shownList() const { return shownList_; }
    int questionId(int question) const { return questionIds_.at(question); }

private:
    NetPassWord() : AccountForm(kMaxCharacters, {0, 5, 5}) {}

    void toggleList(int list);
    void hidePanel();
    void confirm();
    void leave();
    int questionOf(const engine::TextFieldTTF* field) const;
    int caretTagOf(const engine::TextFieldTTF* field) const override { return kCaretTag + questionOf(field); }
    const char* tooLongText(const engine::TextFieldTTF* field) const override;

    int origin_ = kOriginProfile;
    S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO keptProfile_;
    engine::LayerColor* questionPanel_ = nullptr;
    engine::TableView* questionTable_ = nullptr;
    std::array<std::vector<std::string>, 3> questionLists_;
    int shownList_ = 0;
    std::array<engine::TextFieldTTF*, 3> answerFields_{};
    std::array<engine::Node*, 3> answerFrames_{};
    std::array<std::int16_t, 3> questionIds_{kDefaultId[0], kDefaultId[1], kDefaultId[2]};
};
