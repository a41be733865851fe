/*
 * Builds the fixed-size modal About dialog. The emblem sits on the left and a column on the right
 * holds the product name, version, description and a web link. A horizontal rule and a
 * right-aligned OK button close it off. Activating the link opens it through the platform's shell.
 */
#include "ui/shell/about_box.h"

#include "logic/core/platform.h"
#include "ui/shell/product_art.h"
#include "ui/widgets/help_topic.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setHelpTopic(this, HelpTopic::GettingStarted);
    setWindowTitle("About Zarvento For R3O4");
    setModal(true);

    // Widgets are made without a parent; the layout installed on the dialog at the end reparents
    // them.
    iconLabel_ = new QLabel;
    iconLabel_->setObjectName("ProgramIcon");
    iconLabel_->setPixmap(productEmblem(96));
    iconLabel_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    nameLabel_ = new QLabel("Zarvento For R3O4");
    nameLabel_->setObjectName("ProductName");
    QFont big = nameLabel_->font();
    // The name is shown at 1.5 times the label's default point size, and bold.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    nameLabel_->setFont(big);

    versionLabel_ = new QLabel("Version:4.0");
    versionLabel_->setObjectName("Version");

    commentsLabel_ = new QLabel("Drawing history, statistics, ticket building and filters\n"
                                "for daily Pick-3 and Pick-4 lotteries.");
    commentsLabel_->setObjectName("Comments");

    // The address fills both %1 slots, so the link's visible text is the address itself.
    webLinkLabel_ = new QLabel(QString("<a href=\"%1\">%1</a>").arg(kProductWebSite));
    webLinkLabel_->setObjectName("WebLink");
    // External opening is not enabled, so activation reaches linkActivated and is opened through
    // the platform.
    webLinkLabel_->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                           Qt::LinksAccessibleByKeyboard);
    connect(webLinkLabel_, &QLabel::linkActivated, this,
            [](const QString& link) { guarded([&] { platform().shellOpen(link); }); });

    auto* text = new QVBoxLayout;
    text->setSpacing(6);
    text->addWidget(nameLabel_);
    text->addWidget(versionLabel_);
    text->addSpacing(8);
    text->addWidget(commentsLabel_);
    text->addSpacing(8);
    text->addWidget(webLinkLabel_);
    // The stretch holds the text at the top beside the taller emblem.
    text->addStretch();

    auto* top = new QHBoxLayout;
    top->setSpacing(18);
    top->addWidget(iconLabel_);
    // Stretch factor 1 gives any spare width to the text column.
    top->addLayout(text, 1);

    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    okButton_ = new QPushButton("Ok(&Y)");
    okButton_->setObjectName("OKButton");
    // As the default button, OK is pressed by Enter.
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 12);
    layout->addLayout(top);
    layout->addWidget(rule);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
