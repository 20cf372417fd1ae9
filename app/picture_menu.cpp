#include "picture_menu.h"

#include "text.h"

#include <QAction>
#include <QMenu>

#include <memory>

void PopUpPictureMenu(QWidget& parent, const program::PictureMenu& menu, const QPoint& globalPos,
                      std::function<void(std::optional<program::PictureCommandId>)> closed) {
    auto* popup = new QMenu(&parent);
    auto chosen = std::make_shared<std::optional<program::PictureCommandId>>();
    for (const program::PictureMenu::Entry& entry : menu.Entries) {
        if (entry.Separator) {
            popup->addSeparator();
            continue;
        }
        // The shortcut as text only: a shortcut of the action's own would be a second way
        // for the key, past the program's rules.
        QAction* action = popup->addAction(FromUtf8(entry.Text) + u'\t' + FromUtf8(entry.Shortcut));
        action->setEnabled(entry.Enabled);
        QObject::connect(action, &QAction::triggered, popup,
                         [chosen, id = entry.Id] { *chosen = id; });
    }
    // A chosen item is triggered right after the menu hides: the answer waits for it.
    QObject::connect(popup, &QMenu::aboutToHide, popup,
                     [popup, chosen, closed = std::move(closed)] {
                         QMetaObject::invokeMethod(
                             popup,
                             [popup, chosen, closed] {
                                 popup->deleteLater();
                                 closed(*chosen);
                             },
                             Qt::QueuedConnection);
                     });
    popup->popup(globalPos);
}
