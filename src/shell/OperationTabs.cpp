// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OperationTabs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qf {

namespace {

constexpr int buttonWidth = 88;

QPushButton* pushButton(QWidget* parent, const char* name, const QString& text)
{
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  button->setMinimumWidth(buttonWidth);
  button->setAutoDefault(false);
  return button;
}

} // namespace

OperationTabs::OperationTabs(QWidget* parent) : QTabWidget(parent)
{
  setObjectName(QStringLiteral("functionTab"));
  setDocumentMode(false);
  m_pages.emplace(this, FormUse::Window);

  // The action button above "Quit", beside the first lines of the page; the action button is the
  // default button.
  for (const OperationPage& page : m_pages->pages()) {
    const OperationForm& form = page.form();
    QPushButton* action = pushButton(page.page(), form.actionName, form.actionCaption);
    QPushButton* quit = pushButton(page.page(), form.quitName, tr("Quit"));
    action->setDefault(true);
    page.grid()->addWidget(action, 0, OperationPage::sideColumn);
    page.grid()->addWidget(quit, 1, OperationPage::sideColumn);
    m_actionButtons.push_back(action);
    m_quitButtons.push_back(quit);
  }
  setCurrentIndex(0);

  const auto handle = [this](auto*& member, const char* name) {
    member = findChild<std::remove_reference_t<decltype(*member)>*>(QLatin1String(name));
    Q_ASSERT_X(member, name, "a handle names a control of the forms");
  };
  handle(oldText, "oldText");
  handle(newText, "newText");
  handle(replaceOptions, "replaceOptions");
  handle(stripLeadingCkBox, "stripLeadingCkBox");
  handle(stripTrailingCkBox, "stripTrailingCkBox");
  handle(replaceButton, "replaceButton");
  handle(cancelReplaceButton, "cancelReplaceButton");
  handle(addBeforeField, "addBeforeField");
  handle(addAfterField, "addAfterField");
  handle(suffixUseExtensionCk, "suffixUseExtensionCk");
  handle(prefixLeadingCkBox, "prefixLeadingCkBox");
  handle(prefixTrailingCkBox, "prefixTrailingCkBox");
  handle(addButton, "addButton");
  handle(cancelAddButton, "cancelAddButton");
  handle(removeField, "removeField");
  handle(removeOptions, "removeOptions");
  handle(removeLeadingCkBox, "removeLeadingCkBox");
  handle(removeTrailingCkBox, "removeTrailingCkBox");
  handle(removeButton, "removeButton");
  handle(cancelRemoveButton, "cancelRemoveButton");
  handle(stripField, "stripField");
  handle(stripNumberOfChars, "stripNumberOfChars");
  handle(stripStartPosn, "stripStartPosn");
  handle(stripUseExtensionCk, "stripUseExtensionCk");
  handle(stripLeadingSpaces, "stripLeadingSpaces");
  handle(stripTrailingSpaces, "stripTrailingSpaces");
  handle(stripButton, "stripButton");
  handle(cancelStripButton, "cancelStripButton");
  handle(nameCase, "nameCase");
  handle(extensionCase, "extensionCase");
  handle(caseLeadingSpaces, "caseLeadingSpaces");
  handle(caseTrailingSpaces, "caseTrailingSpaces");
  handle(changeCaseButton, "changeCaseButton");
  handle(cancelChangeCaseButton, "cancelChangeCaseButton");
  handle(startNumField, "startNumField");
  handle(incrementNumField, "incrementNumField");
  handle(textLabel, "textLabel");
  handle(preceedField, "preceedField");
  handle(digitsMenu, "digitsMenu");
  handle(placementMenu, "placementMenu");
  handle(removeFirstMenu, "removeFirstMenu");
  handle(numberUseExtensionsCk, "numberUseExtensionsCk");
  handle(startOverCk, "startOverCk");
  handle(numberLeadingSpacesCk, "numberLeadingSpacesCk");
  handle(numberTrailingSpacesCk, "numberTrailingSpacesCk");
  handle(numberButton, "numberButton");
  handle(cancelNumberButton, "cancelNumberButton");

  handle(replaceRegexCk, "replaceRegexCk");
  handle(removeRegexCk, "removeRegexCk");
  // Why a search text does not compile as a pattern: a line of the page under its controls,
  // taking no room while it is hidden.
  const auto patternError = [this](int tab, const char* name) {
    const OperationPage& page = m_pages->pages()[std::size_t(tab)];
    auto* message = new QLabel(page.page());
    message->setObjectName(QLatin1String(name));
    message->setWordWrap(true);
    QPalette palette = message->palette();
    palette.setColor(QPalette::WindowText, QColor(0xd0, 0x00, 0x00));
    message->setPalette(palette);
    message->hide();
    page.grid()->addWidget(message, page.grid()->rowCount(), 1, 1, 2);
    return message;
  };
  replacePatternError = patternError(ReplaceTab, "replacePatternError");
  removePatternError = patternError(RemoveTab, "removePatternError");

  // Here the box waits for a folder scope that enters folders (the window's rule).
  startOverCk->setEnabled(false);
}

QPushButton* OperationTabs::actionButton(int tab) const
{
  return tab >= 0 && tab < int(m_actionButtons.size()) ? m_actionButtons[std::size_t(tab)] : nullptr;
}

QPushButton* OperationTabs::quitButton(int tab) const
{
  return tab >= 0 && tab < int(m_quitButtons.size()) ? m_quitButtons[std::size_t(tab)] : nullptr;
}

} // namespace qf
