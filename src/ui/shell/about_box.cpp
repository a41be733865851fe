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

    iconLabel = new QLabel;
    iconLabel->setObjectName("ProgramIcon");
    iconLabel->setPixmap(productEmblem(96));
    iconLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    nameLabel = new QLabel("Zarvento For R3O4");
    nameLabel->setObjectName("ProductName");
    QFont big = nameLabel->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    nameLabel->setFont(big);

    versionLabel = new QLabel("Version:4.0");
    versionLabel->setObjectName("Version");

    commentsLabel = new QLabel("Drawing history, statistics, ticket building and filters\n"
                               "for daily Pick-3 and Pick-4 lotteries.");
    commentsLabel->setObjectName("Comments");

    webLinkLabel = new QLabel(QString("<a href=\"%1\">%1</a>").arg(kProductWebSite));
    webLinkLabel->setObjectName("WebLink");
    webLinkLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                          Qt::LinksAccessibleByKeyboard);
    connect(webLinkLabel, &QLabel::linkActivated, this,
            [](const QString& link) { guarded([&] { platform().shellOpen(link); }); });

    auto* text = new QVBoxLayout;
    text->setSpacing(6);
    text->addWidget(nameLabel);
    text->addWidget(versionLabel);
    text->addSpacing(8);
    text->addWidget(commentsLabel);
    text->addSpacing(8);
    text->addWidget(webLinkLabel);
    text->addStretch();

    auto* top = new QHBoxLayout;
    top->setSpacing(18);
    top->addWidget(iconLabel);
    top->addLayout(text, 1);

    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    okButton = new QPushButton("Ok(&Y)");
    okButton->setObjectName("OKButton");
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 12);
    layout->addLayout(top);
    layout->addWidget(rule);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
