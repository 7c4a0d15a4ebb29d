#pragma once
// The window's drop-down lists. Unlike a stock QComboBox, filling an empty
// box selects nothing, and Change() fires only when the selected index
// really becomes a different number, at once, whoever moved it.

#include <QComboBox>

#include <string>

class CalcComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CalcComboBox(QWidget* parent = nullptr);

    // The text of the selected item; empty when nothing is selected.
    QString SelectedText() const;
    // Where the closed box draws that text.
    QRect TextRect() const;

    void showPopup() override;

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnCurrentIndexChanged(int index);
    void MarkClosedList();

    int m_lastIndex = -1;
};

// Lets the core's FillVideoFormats fill a combo box: the core speaks UTF-8
// std::string and knows nothing of Qt.
struct ComboItems {
    CalcComboBox& box;

    void clear();
    void push_back(const std::string& text);
};
