// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/App.h"

#include "platform/Text.h"
#include "shell/DialogResources.h"
#include "shell/MenuBar.h"
#include "shell/RenameWindow.h"

#include <QApplication>
#include <QFileOpenEvent>

namespace qf {

namespace {
App* s_instance = nullptr;
}

App::App(QObject* parent) : QObject(parent)
{
  s_instance = this;
  updateTimer.setInterval(1000);
  updateTimer.setSingleShot(false);
  connect(&updateTimer, &QTimer::timeout, this, &App::timerTick);
  if (qApp) {
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
      if (state == Qt::ApplicationActive)
        activate();
      else
        deactivate();
    });
    // However the program is told to end, the settings are saved once.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
      if (m_window)
        m_window->saveSettings();
    });
  }
}

App::~App()
{
  updateTimer.stop();
  m_window.reset();
  if (s_instance == this)
    s_instance = nullptr;
}

App* App::instance()
{
  return s_instance;
}

bool App::start()
{
  // Set before the window opens, so that the update window the version check may show has it too.
  QGuiApplication::setWindowIcon(applicationIcon());
  m_window = std::make_unique<RenameWindow>(*this);
  m_window->open();
  if (quitApplication) {
    // The update window asked to end the program: what the window was opened with is kept.
    m_window->saveSettings();
    return false;
  }
  installMenuBar(*m_window);
  m_window->placeAtStart();
  m_window->show();
  m_window->askAboutInterruptedBatch();
  updateTimer.start();
  QGuiApplication::setQuitOnLastWindowClosed(true);
  return true;
}

void App::checkForNewVersion()
{
  if (versionCheck && versionCheck(thePreferences))
    quitApplication = true;
}

qsizetype App::LastOccurence(const QString& source, const QString& find) const
{
  return text::LastOccurence(source, find);
}

void App::timerTick()
{
  // A tick that falls due inside a refresh (while its pass yields) is skipped.
  if (m_listRefreshRunning)
    return;
  doUpdateFilelist();
}

void App::doUpdateFilelist()
{
  if (!m_window)
    return;
  const bool wasRunning = m_listRefreshRunning;
  m_listRefreshRunning = true;
  m_window->rebuildItemView();
  if (itsFinderParams.empty() || m_window->updatePreview)
    m_window->doUpdatePreview();
  m_window->updateListControls();
  m_listRefreshRunning = wasRunning;
}

void App::openDocument(const ItemRef& item)
{
  if (item && item->exists())
    appendItem(item);
}

void App::appendItem(const ItemRef& item)
{
  itsFinderParams.push_back(item);
  ++m_generation;
}

void App::clearItems()
{
  itsFinderParams.clear();
  ++m_generation;
}

void App::quit()
{
  if (m_window)
    m_window->close();
  QCoreApplication::exit(0);
}

void App::activate()
{
  appActive = true;
  if (m_window && m_window->hasListedRows())
    m_window->showSortArrows(true);
}

void App::deactivate()
{
  appActive = false;
  if (m_window)
    m_window->showSortArrows(false);
}

bool App::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() == QEvent::FileOpen && watched == qApp) {
    const auto* open = static_cast<QFileOpenEvent*>(event);
    openDocument(FolderItem::fromPath(open->file()));
    return true;
  }
  return QObject::eventFilter(watched, event);
}

} // namespace qf
