// CPuzzleToolBar: the main window's row of picture-and-caption buttons and the gaps between them.
#pragma once

#include "platform/Types.h"

#include <QIcon>
#include <QSize>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

class QHBoxLayout;
class QToolButton;

class CPuzzleToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit CPuzzleToolBar(QWidget* pParent = nullptr);
    ~CPuzzleToolBar() override;

    // Appends a button with the picture nBitmapID (one of the IDB_ ids) and the caption under it.
    void AddButton(UINT nID, std::string strCaption, UINT nBitmapID);
    void AddSeparator();
    // Gives every button the same size, with room to spare around the largest contents.
    void FitButtonSize();

    void PressButton(UINT nID, bool bPress);
    void EnableButton(UINT nID, bool bEnable);
    bool IsButtonPressed(UINT nID) const;
    bool IsButtonEnabled(UINT nID) const;

    QToolButton* GetButton(UINT nID) const;
    // Left to right: the command id of each button, 0 for each gap.
    std::vector<UINT> GetItemIds() const { return m_itemIds; }
    // The size every button needs for its own picture and caption, before FitButtonSize.
    QSize GetContentSize() const;
    QSize GetButtonSize() const { return m_buttonSize; }
    const std::map<std::string, std::string>& GetCaptions() const { return m_captions; }

    // The picture nBitmapID (an IDB_ id) from the resources, at 16 x 16 and, for dense
    // screens, 32 x 32 pixels; an empty icon for an id that has no picture.
    static QIcon LoadPicture(UINT nBitmapID);

signals:
    void CommandTriggered(UINT nID);

private:
    QHBoxLayout* m_pLayout;                 // owned by this widget
    std::map<UINT, QToolButton*> m_buttons; // owned by this widget
    std::map<UINT, bool> m_pressed;
    std::map<UINT, bool> m_clicking; // between the press and the release of a click
    std::vector<UINT> m_itemIds;
    QSize m_buttonSize;
    // Caption of each button, keyed by its command id in lowercase hexadecimal.
    std::map<std::string, std::string> m_captions;
};
