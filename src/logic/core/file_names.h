#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <string>

// Paths come from dialogs as QString and go to the file functions as local
// 8-bit bytes (UTF-8 on Linux), never through Latin-1.
inline std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
inline QString displayPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// The save dialogs' extension rule: `extension` is appended only when the chosen
// path holds no "." anywhere, folder names included.
inline QString withDefaultExtension(const QString& path, const QString& extension) {
    return path.contains('.') ? path : path + extension;
}

// The folder of the running executable, with a trailing '/'.
inline std::string executableFolder() {
    return localPath(QCoreApplication::applicationDirPath()) + "/";
}
