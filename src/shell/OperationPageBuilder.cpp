// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of the operations' tabs, built from their forms (OperationForms.cpp), and the
// bindings of their controls to the settings.
#include "shell/OperationForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTabWidget>

#include <algorithm>
#include <map>
#include <string_view>

namespace qf {

namespace {

using S = RenameSettings;
using K = ControlKind;

// Builds one widget for the form's kind, parented to page, and gives it the objectName of the
// window it is built for (name or defaultsName), plus any fixed width, accessible name and tool
// tip the form sets.
QWidget* makeControl(const ControlForm& c, FormUse use, QWidget* page)
{
  const bool window = use == FormUse::Window;
  QWidget* control = nullptr;
  switch (c.kind) {
  case K::Text:
  case K::Digits: {
    auto* field = new QLineEdit(c.builtText, page);
    if (c.kind == K::Digits) {
      // A digits field takes its length from digits in the main window and from defaultsDigits in
      // the dialog.
      const int digits = window ? c.digits : c.defaultsDigits;
      // With a length of 3 the pattern is "[0-9]{0,3}": "", "7" and "042" pass, while "1234" and
      // "a1" are refused.
      field->setValidator(new QRegularExpressionValidator(
          QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), field));
      // The dialog shows a longer number from the record as it is; the window takes no more.
      if (window)
        field->setMaxLength(digits);
    }
    control = field;
    break;
  }
  case K::Popup:
  case K::CasePopup: {
    auto* menu = new QComboBox(page);
    // The dialog uses defaultsRows only when it has some; otherwise both windows show the same
    // rows.
    menu->addItems(!window && !c.defaultsRows.isEmpty() ? c.defaultsRows : c.rows);
    const auto* member = std::get_if<qint64 S::*>(&c.field);
    // A separator is added only for a popup bound to a qint64 member whose popup entry names a
    // separator row. Rows after it move down by one, so the combo's index is the number the record
    // keeps: with separatorRow 1, rows A, B, C become A, separator, B, C, and B is index 2.
    if (const SettingsPopup* popup = member ? findPopup(*member) : nullptr; popup && popup->separatorRow >= 0) {
      // The separator keeps the rows where the record's numbers put them.
      const int separator = int(popup->separatorRow);
      menu->insertSeparator(separator);
      // If the separator row is ever selected, for example by setCurrentIndex from code, the popup
      // falls back to row 0.
      QObject::connect(menu, &QComboBox::currentIndexChanged, menu, [menu, separator](int row) {
        if (row == separator)
          menu->setCurrentIndex(0);
      });
    }
    // builtRow counts the separator. It is set after the separator and its handler exist, so a
    // builtRow equal to the separator ends on row 0.
    menu->setCurrentIndex(c.builtRow);
    menu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    menu->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    control = menu;
    break;
  }
  case K::CheckBox: {
    auto* box = new QCheckBox(c.caption, page);
    box->setChecked(!c.builtUnticked);
    control = box;
    break;
  }
  case K::Note:
    control = new QLabel(c.caption, page);
    break;
  }
  control->setObjectName(QLatin1String(window ? c.name : c.defaultsName));
  if (c.width > 0)
    control->setFixedWidth(c.width);
  if (!c.accessibleName.isEmpty())
    control->setAccessibleName(c.accessibleName);
  if (!c.toolTip.isEmpty())
    control->setToolTip(c.toolTip);
  return control;
}

// Only the main window honours a label name of the form's own. Otherwise the label is the
// control's objectName plus "Label", so a control named "countField" gets "countFieldLabel".
QString labelName(const ControlForm& c, FormUse use)
{
  if (use == FormUse::Window && c.labelName)
    return QLatin1String(c.labelName);
  return QLatin1String(use == FormUse::Window ? c.name : c.defaultsName) + QLatin1String("Label");
}

} // namespace

// The member's type decides the widget: a QString member goes to a QLineEdit, a qint64 to a
// QComboBox and a bool to a QCheckBox. A note's empty member does nothing.
void showSetting(const ControlForm& c, QWidget* control, const RenameSettings& block)
{
  std::visit(
      [&](auto member) {
        using T = decltype(member);
        if constexpr (std::is_same_v<T, QString S::*>) {
          qobject_cast<QLineEdit*>(control)->setText(block.*member);
        } else if constexpr (std::is_same_v<T, qint64 S::*>) {
          // A row that names no row of the popup (a hand-edited file) shows the first row, as the
          // command line reads it.
          qobject_cast<QComboBox*>(control)->setCurrentIndex(int(findPopup(member)->shownRow(block.*member)));
        } else if constexpr (std::is_same_v<T, bool S::*>) {
          qobject_cast<QCheckBox*>(control)->setChecked(block.*member);
        }
      },
      c.field);
}

// The reverse of showSetting. A popup stores its current index with the separator counted, which
// is the same number showSetting reads back.
void takeSetting(const ControlForm& c, const QWidget* control, RenameSettings& block)
{
  std::visit(
      [&](auto member) {
        using T = decltype(member);
        if constexpr (std::is_same_v<T, QString S::*>)
          block.*member = qobject_cast<const QLineEdit*>(control)->text();
        else if constexpr (std::is_same_v<T, qint64 S::*>)
          block.*member = qobject_cast<const QComboBox*>(control)->currentIndex();
        else if constexpr (std::is_same_v<T, bool S::*>)
          block.*member = qobject_cast<const QCheckBox*>(control)->isChecked();
      },
      c.field);
}

// Lays the form's controls out on a grid: column 0 holds captions, column 1 starts the fields, and
// column 2 is the side column. Each form line becomes one horizontal box placed in the grid row of
// the same number.
OperationPage::OperationPage(const OperationForm& form, FormUse use) : m_form(&form)
{
  const bool window = use == FormUse::Window;
  m_page = new QWidget;
  m_page->setObjectName(QLatin1String(form.pageName) + QLatin1String(window ? "" : "Default"));
  m_grid = new QGridLayout(m_page);
  m_grid->setContentsMargins(12, 10, 12, 8);
  m_grid->setHorizontalSpacing(10);
  m_grid->setVerticalSpacing(6);
  // The field column takes any extra width.
  m_grid->setColumnStretch(1, 1);

  // stretches records whether any control on the line grows. right holds the controls held back
  // for the line's right-hand end.
  struct Line {
    QHBoxLayout* box = nullptr;
    bool stretches = false;
    std::vector<std::pair<QLabel*, QWidget*>> right;
  };
  // A map keyed by line number, so the pass below visits lines in ascending order and ends with
  // the highest.
  std::map<int, Line> lines;
  for (const ControlForm& c : form.controls) {
    QWidget* control = makeControl(c, use, m_page);
    m_controls.push_back(control);
    QLabel* caption = nullptr;
    if (c.captionAt != CaptionAt::None) {
      caption = new QLabel(c.caption, m_page);
      caption->setObjectName(labelName(c, use));
      caption->setBuddy(control);
    }

    // The first control on a line decides where its box starts and its spacing; later controls on
    // that line only join the box.
    Line& line = lines[c.line];
    if (!line.box) {
      line.box = new QHBoxLayout;
      line.box->setSpacing(c.kind == K::CheckBox ? 16 : 8);
      const bool besideButtons = window && c.line < sideColumnLines;
      const int lastColumn = besideButtons ? sideColumn - 1 : sideColumn;
      if (c.captionAt == CaptionAt::LabelColumn) {
        m_grid->addWidget(caption, c.line, 0);
        // The caption now sits in the grid, so clearing it keeps it out of the box.
        caption = nullptr;
        m_grid->addLayout(line.box, c.line, 1, 1, lastColumn);
      } else if (c.kind == K::CheckBox || c.captionAt == CaptionAt::Before) {
        m_grid->addLayout(line.box, c.line, 0, 1, lastColumn + 1);
      } else {
        m_grid->addLayout(line.box, c.line, 1, 1, lastColumn);
      }
    }
    // A later control on the same line still holds its caption here, so a second label-column
    // caption on one line trips this check.
    Q_ASSERT_X(c.captionAt != CaptionAt::LabelColumn || !caption, c.name,
               "only the first control of a line has its caption in the label column");
    // Right-hand controls are added after the line's stretch, in form order.
    if (c.right) {
      line.right.emplace_back(caption, control);
      continue;
    }
    if (caption)
      line.box->addWidget(caption);
    // Only a text field without a fixed width grows. If any control on the line grows, the line
    // gets no trailing stretch.
    const bool stretches = c.kind == K::Text && c.width == 0;
    line.box->addWidget(control, stretches ? 1 : 0);
    line.stretches = line.stretches || stretches;
  }

  int lastLine = 0;
  for (auto& [index, line] : lines) {
    // Without a growing field, the stretch pushes the held-back controls to the right edge.
    if (!line.stretches)
      line.box->addStretch(1);
    for (const auto& [caption, control] : line.right) {
      if (caption)
        line.box->addWidget(caption);
      line.box->addWidget(control);
    }
    lastLine = index;
  }
  // A line left empty keeps a small gap, so the boxes at the foot stand where they do on every tab.
  for (int index = 0; index < lastLine; ++index)
    if (!lines.contains(index))
      m_grid->setRowMinimumHeight(index, 4);
  // Spare height goes below the last line, so the lines stay packed at the top.
  m_grid->setRowStretch(lastLine + 1, 1);

  // Rules run once every control exists, so they can find controls by name.
  if (form.rules)
    form.rules(*this);
}

// m_controls and the form's controls share indices, so looking up the main-window name also finds
// the dialog's control. Returns null when no control has that name.
QWidget* OperationPage::control(const char* name) const
{
  const std::string_view wanted(name);
  for (std::size_t i = 0; i < m_controls.size(); ++i)
    if (wanted == m_form->controls[i].name)
      return m_controls[i];
  return nullptr;
}

QWidget* OperationPage::controlShowing(std::string_view field) const
{
  const SettingsField* named = findSettingsField(field);
  if (!named)
    return nullptr;
  // Returns null for an unknown setting name. Otherwise the field's member is converted into a
  // SettingsMember and matched.
  return controlShowing(std::visit([](auto member) { return SettingsMember(member); }, named->member));
}

// Variants are equal only when they hold the same alternative and the same member pointer. Unbound
// notes are skipped.
QWidget* OperationPage::controlShowing(const SettingsMember& field) const
{
  for (std::size_t i = 0; i < m_controls.size(); ++i)
    if (m_form->controls[i].isBound() && m_form->controls[i].field == field)
      return m_controls[i];
  return nullptr;
}

// Returns the first control that is not a note, or null when the page has none.
QWidget* OperationPage::firstControl() const
{
  for (std::size_t i = 0; i < m_controls.size(); ++i)
    if (m_form->controls[i].kind != K::Note)
      return m_controls[i];
  return nullptr;
}

// A page's position in m_pages is its tab's index, because pages are added in the order of the
// forms.
OperationPages::OperationPages(QTabWidget* tabs, FormUse use)
{
  m_pages.reserve(operationCount);
  for (const OperationForm& form : operationForms()) {
    m_pages.emplace_back(form, use);
    tabs->addTab(m_pages.back().page(), form.caption());
  }
}

// The setters emit their change signals, so separator handlers and onChange callbacks run here as
// well.
void OperationPages::show(const RenameSettings& block) const
{
  for (const OperationPage& page : m_pages)
    for (std::size_t i = 0; i < page.controls().size(); ++i)
      showSetting(page.form().controls[i], page.controls()[i], block);
}

void OperationPages::take(RenameSettings& block) const
{
  for (const OperationPage& page : m_pages)
    for (std::size_t i = 0; i < page.controls().size(); ++i)
      takeSetting(page.form().controls[i], page.controls()[i], block);
}

void OperationPages::onChange(QObject* context,
                              const std::function<void(const ControlForm&, QWidget*)>& changed) const
{
  for (const OperationPage& page : m_pages) {
    for (std::size_t i = 0; i < page.controls().size(); ++i) {
      const ControlForm& c = page.form().controls[i];
      QWidget* control = page.controls()[i];
      if (!c.isBound())
        continue;
      const auto report = [&c, control, changed] { changed(c, control); };
      // Each widget type reports through its own signal. Because context is the receiver, a
      // connection ends when context is destroyed, and calling onChange twice reports each change
      // twice.
      if (auto* field = qobject_cast<QLineEdit*>(control))
        QObject::connect(field, &QLineEdit::textChanged, context, report);
      else if (auto* menu = qobject_cast<QComboBox*>(control))
        QObject::connect(menu, &QComboBox::currentIndexChanged, context, report);
      else if (auto* box = qobject_cast<QCheckBox*>(control))
        QObject::connect(box, &QCheckBox::toggled, context, report);
    }
  }
}

void OperationPages::focusFirstControl(int tab, Qt::FocusReason reason) const
{
  // A tab outside 0 to count()-1, or a page with no focusable control, is ignored.
  if (tab < 0 || tab >= count())
    return;
  const OperationPage& page = m_pages[std::size_t(tab)];
  QWidget* first = page.firstControl();
  if (!first)
    return;
  first->setFocus(reason);
  // The control's position in controls() locates its form, which says whether its whole text is
  // selected.
  const ControlForm& form = page.form().controls[std::size_t(
      std::find(page.controls().begin(), page.controls().end(), first) - page.controls().begin())];
  if (auto* field = qobject_cast<QLineEdit*>(first); field && form.selectedWhenShown)
    field->selectAll();
}

} // namespace qf
