// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/BatchReportDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qf {

namespace {

// The report's list of items: names show their hidden characters as stand-ins, and a copy of a
// selection gives the real names back.
class ReportText final : public QPlainTextEdit {
public:
  ReportText(text::ShownText shown, QWidget* parent) : QPlainTextEdit(parent), m_shown(std::move(shown))
  {
    setPlainText(m_shown.text());
  }

protected:
  QMimeData* createMimeDataFromSelection() const override
  {
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
      return nullptr;
    auto* data = new QMimeData;
    data->setText(m_shown.realText(cursor.selectionStart(), cursor.selectionEnd()));
    return data;
  }

private:
  text::ShownText m_shown;
};

} // namespace

BatchReportDialog::BatchReportDialog(batch::BatchKind kind, const batch::BatchReport& report, bool offerUndo,
                                     QWidget* parent)
    : QDialog(parent)
{
  setObjectName(QStringLiteral("renameReport"));
  setWindowTitle(kind == batch::BatchKind::Undo ? tr("Not Every Item Was Renamed Back")
                                                : tr("Not Every Item Was Renamed"));
  setAccessibleName(windowTitle());
  setWindowModality(Qt::WindowModal);

  auto* summary = new QLabel(texts::reportSummary(kind, report), this);
  summary->setObjectName(QStringLiteral("renameReportSummary"));
  summary->setWordWrap(true);
  summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  m_items = new ReportText(texts::reportItems(report), this);
  m_items->setObjectName(QStringLiteral("renameReportItems"));
  m_items->setReadOnly(true);
  m_items->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_items->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  m_items->setAccessibleName(tr("Items not renamed"));
  m_items->setAccessibleDescription(
      tr("For each folder, every item that was not renamed: its name, the name it was to get and why"));
  m_items->setVisible(!report.refused.empty());
  summary->setBuddy(m_items);

  auto* buttons = new QDialogButtonBox(this);
  m_ok = buttons->addButton(QDialogButtonBox::Ok);
  m_ok->setObjectName(QStringLiteral("renameReportOk"));
  m_ok->setText(tr("OK"));
  m_ok->setDefault(true);
  if (offerUndo && report.number > 0 && report.renamed > 0) {
    m_undo = buttons->addButton(tr("Undo"), QDialogButtonBox::ResetRole);
    m_undo->setObjectName(QStringLiteral("renameReportUndo"));
    // Return closes the report wherever the focus is: only Space or a click on the button itself
    // undoes. A focused push button of a dialog would otherwise take Return as its own.
    m_undo->setAutoDefault(false);
    m_undo->setAccessibleDescription(tr("Puts back the names this rename changed"));
    connect(m_undo, &QPushButton::clicked, this, [this, number = report.number] {
      accept();
      emit undoRequested(number);
    });
  }
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary);
  layout->addWidget(m_items, 1);
  layout->addWidget(buttons);
  resize(report.refused.empty() ? QSize(460, 140) : QSize(560, 320));
  m_ok->setFocus(Qt::OtherFocusReason);
}

} // namespace qf
