#pragma once

// Told which button of an alert was pressed; `tag` is the alert's tag (-1 when none was set).
// Called before the alert removes itself.
class ALertCustomNewDelegate {
public:
    virtual void touchInSureButton(int tag) = 0;
    virtual void touchInCanleButton(int tag) = 0;
    virtual void closeMyself() = 0;

protected:
    ~ALertCustomNewDelegate() = default;
};
