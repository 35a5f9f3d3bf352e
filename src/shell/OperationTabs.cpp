// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OperationTabs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstring>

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

  // Why a search text does not compile as a pattern: a line of the page under its controls,
  // taking no room while it is hidden, named after its page ("replaceTab" has "replacePatternError").
  for (const OperationPage& page : m_pages->pages()) {
    QLabel* message = nullptr;
    if (page.form().operation().patternCheck) {
      QString name = QLatin1String(page.form().pageName);
      name.chop(int(std::strlen("Tab")));
      message = new QLabel(page.page());
      message->setObjectName(name + QLatin1String("PatternError"));
      message->setWordWrap(true);
      QPalette palette = message->palette();
      palette.setColor(QPalette::WindowText, QColor(0xd0, 0x00, 0x00));
      message->setPalette(palette);
      message->hide();
      page.grid()->addWidget(message, page.grid()->rowCount(), 1, 1, 2);
    }
    m_patternErrors.push_back(message);
  }

#define QF_FIND_HANDLE(Type, name)                                                                           \
  name = findChild<Type*>(QLatin1String(controlName::name));                                                 \
  Q_ASSERT_X(name, #name, "a handle names a control of the forms");
  QF_NAMED_CONTROLS(QF_FIND_HANDLE)
#undef QF_FIND_HANDLE
  replacePatternError = patternError(ReplaceTab);
  removePatternError = patternError(RemoveTab);

  // Here the box waits for a folder scope that enters folders (the window's rule, from the
  // operations' table); the window opens on the scope that enters none.
  for (const OperationPage& page : m_pages->pages())
    if (const std::string_view field = page.form().operation().inFoldersField; !field.empty())
      page.controlShowing(field)->setEnabled(entersFolders(ScopeListedOnly));
}

QPushButton* OperationTabs::actionButton(int tab) const
{
  return tab >= 0 && tab < int(m_actionButtons.size()) ? m_actionButtons[std::size_t(tab)] : nullptr;
}

QPushButton* OperationTabs::quitButton(int tab) const
{
  return tab >= 0 && tab < int(m_quitButtons.size()) ? m_quitButtons[std::size_t(tab)] : nullptr;
}

QLineEdit* OperationTabs::patternField(int tab) const
{
  const OperationInfo* operation = findOperation(tab);
  if (!operation || !operation->patternField)
    return nullptr;
  return qobject_cast<QLineEdit*>(m_pages->pages()[std::size_t(tab)].controlShowing(operation->patternField));
}

QLabel* OperationTabs::patternError(int tab) const
{
  return tab >= 0 && tab < int(m_patternErrors.size()) ? m_patternErrors[std::size_t(tab)] : nullptr;
}

} // namespace qf
