#pragma once

#include "app/services/file_dialog_service.h"

namespace sarnel {

// The open and save dialogs of QFileDialog; reads and writes the chosen file
// through NativeFileIO.
class QtFileDialogService : public FileDialogService {
public:
    std::optional<PickedFile> pickFile(const QString& folder, const QStringList& filters) override;
    std::optional<QString> saveFile(const QString& title, const QString& folder, const QString& fileName,
                                    const QByteArray& bytes) override;
    std::optional<QString> choosePath(const QString& title, const QString& folder, const QString& fileName,
                                      const QStringList& extensions) override;
};

}  // namespace sarnel
