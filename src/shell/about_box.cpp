/*
 * Builds the modal about dialog: the emblem at 96 pixels on the left, and on the right a column
 * with the name, version, description and web link above a stretch, then a sunken rule and an OK
 * button at the bottom right. The widgets are created first and placed in nested layouts at the
 * end. The link opens through the platform's shell; OK accepts the dialog, and the fixed-size
 * constraint makes the dialog take the size of its contents.
 */
#include "shell/about_box.h"

#include "core/platform.h"
#include "shell/product_art.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setWindowTitle("About Zarvento For R3O4");
    setModal(true);

    ProgramIcon = new QLabel;
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setPixmap(productEmblem(96));
    ProgramIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    ProductName = new QLabel("Zarvento For R3O4");
    ProductName->setObjectName("ProductName");
    QFont big = ProductName->font();
    // The product name is drawn 1.5 times the label's default size, in bold.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    ProductName->setFont(big);

    Version = new QLabel("Version:4.0");
    Version->setObjectName("Version");

    Comments = new QLabel("Drawing history, statistics, ticket building and filters\n"
                          "for daily Pick-3 and Pick-4 lotteries.");
    Comments->setObjectName("Comments");

    WebLink = new QLabel(QString("<a href=\"%1\">%1</a>").arg(kProductWebSite));
    WebLink->setObjectName("WebLink");
    // Links respond to mouse and keyboard, and linkActivated carries the href, which is the same
    // address as the shown text.
    WebLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(WebLink, &QLabel::linkActivated, this,
            [](const QString& link) { guarded([&] { platform().shellOpen(link); }); });

    auto* text = new QVBoxLayout;
    text->setSpacing(6);
    text->addWidget(ProductName);
    text->addWidget(Version);
    text->addSpacing(8);
    text->addWidget(Comments);
    text->addSpacing(8);
    text->addWidget(WebLink);
    text->addStretch();

    auto* top = new QHBoxLayout;
    top->setSpacing(18);
    top->addWidget(ProgramIcon);
    // Stretch factor 1 gives the text column all extra width; the emblem keeps its own size.
    top->addLayout(text, 1);

    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    OKButton = new QPushButton("Ok(&Y)");
    OKButton->setObjectName("OKButton");
    // As the default button, OK is pressed by Enter.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 12);
    layout->addLayout(top);
    layout->addWidget(rule);
    layout->addLayout(buttons);
    // SetFixedSize fixes the dialog at the size of its contents, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
