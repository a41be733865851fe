/*
 * Builds the ticket list pane: its buttons, grid, count and money panel, stacked in one column,
 * and the grid's popup menu. The buttons and three menu items trigger the window's shared actions.
 * The rest of the menu acts on the keeper through the base view. showChanges is called only after
 * the grid and the count label exist, because each change the keeper reports updates both.
 */
#include "ui/tickets/ticket_list_pane.h"

#include "logic/tickets/ticket_list_keeper.h"
#include "ui/tickets/money_panel.h"
#include "ui/tickets/ticket_list_view.h"
#include "ui/widgets/command_action.h"
#include "ui/widgets/result_grid.h"
#include "ui/widgets/widget_kit.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

TicketListPane::TicketListPane(TicketListKeeper& list, const TicketListCommands& commands,
                               QWidget* parent)
    : TicketListView(list, parent) {
    // Widgets made without a parent become the pane's children once the layout below takes them.
    addTicketButton_ = makeButton(nullptr, "LMDTextButton13", "Add a Ticket");
    grid_ = new ResultGrid("tkDBGridEh", "Tickets");
    // 50 and 140 are the two columns that kTicketListWidth allows for.
    grid_->setColumnWidths({50, 140});
    countLabel_ = makeLabel("Labelcount", countText(0));
    moneyPanel_ = new MoneyPanel(list);
    addToCheckButton_ =
        makeButton(nullptr, "LMDTextButton12", "Add to Check Winning", "Select numbers");
    saveAsPlayButton_ = makeButton(nullptr, "SaveAsPlayButton", "Save as Play",
                                   "Record the list as played, to be checked after every drawing");

    // The ticket column is at least as wide as its two columns and grows with
    // the window, as the selection and the filters do.
    for (QWidget* w : std::initializer_list<QWidget*>{addTicketButton_, grid_, countLabel_,
                                                      moneyPanel_, addToCheckButton_,
                                                      saveAsPlayButton_})
        w->setMinimumWidth(kTicketListWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(addTicketButton_);
    // Only the grid takes the extra height.
    layout->addWidget(grid_, 1);
    layout->addWidget(countLabel_);
    layout->addWidget(moneyPanel_);
    layout->addWidget(addToCheckButton_);
    layout->addWidget(saveAsPlayButton_);

    // The buttons run the window's actions, so a button and a menu entry for the same action share
    // that action's enabled state.
    triggerOnClick(addTicketButton_, commands.addTicket);
    triggerOnClick(addToCheckButton_, commands.addToCheck);
    triggerOnClick(saveAsPlayButton_, commands.saveAsPlay);
    showChanges();
    // The menu is built last because connectMenu connects both menu_ and grid_.
    buildMenu(commands);
}

void TicketListPane::buildMenu(const TicketListCommands& commands) {
    menu_ = new QMenu(this);
    menu_->setObjectName("PopupMenu");
    QAction* copy = makeItem(menu_, "CopySelected1", "Copy Selected ");
    QAction* toExcel = makeItem(menu_, "SaveToExcel1", "Save To Excel");
    QAction* toText = makeItem(menu_, "SaveToTxt1", "Save To Txt");
    menu_->addSeparator();
    QAction* save = makeItem(menu_, "SaveTickets1", "Save Tickets");
    QAction* load = makeItem(menu_, "Load1", "Load Tickets");
    menu_->addSeparator();
    QAction* remove = makeItem(menu_, "Delete1", "Delete");
    menu_->addSeparator();
    // print is the window's shared action, so disabling or enabling it here also affects every
    // other place it appears.
    QAction* print = commands.print;
    menu_->addAction(print);
    menu_->addSeparator();
    menu_->addAction(commands.addTicket);
    menu_->addSeparator();
    // Its own item: it waits for the list's first row, the button beside the
    // list does not.
    QAction* addToCheck = makeItem(menu_, "AddToCheckWinning1", "Add to Check Winning");
    // print is locked but not disabled here: it stays as the window set it until enableMenu first
    // finds a row.
    locked_ = {save, load, remove, addToCheck, print};
    for (QAction* item : {save, load, remove, addToCheck})
        item->setEnabled(false);

    connectMenu({
        {copy, [this] { copySelected(); }},
        {toExcel, [this] { exportToExcel(); }},
        {toText, [this] { exportToText(); }},
        {save, [this] { this->save(); }},
        {load, [this] { this->load(); }},
        {remove, [this] { deleteCurrent(); }},
        {addToCheck, [action = commands.addToCheck] { action->trigger(); }},
    });
}

// The column widths are set again after binding, the same as in the constructor.
void TicketListPane::bindTable() {
    grid_->bind(tableQuery(TicketTable::Tickets));
    grid_->setColumnWidths({50, 140});
}

// Nothing here ever disables an item: an emptied list keeps them enabled.
void TicketListPane::enableMenu() {
    // Once the list has held a row, these stay enabled for the window's life.
    if (grid_->model() && grid_->model()->rowCount() > 0)
        for (QAction* item : locked_)
            item->setEnabled(true);
}
