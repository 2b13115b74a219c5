#pragma once

#include "platform/output_devices.h"

#include <QObject>

// The output module's one object: SVG through Qt SVG, PDF through QPdfWriter, and the printer
// through Qt Print Support's dialog. The program finds it with QPluginLoader (OutputModule).
class OutputPlugin : public QObject, public OutputDevices
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OutputDevices_iid)
    Q_INTERFACES(OutputDevices)

public:
    QByteArray svg(const SvgPage &page, const std::function<void(QPainter &)> &draw) override;
    QByteArray pdf(const PdfDocument &document,
                   const std::function<void(QPainter &, int page)> &draw) override;
    void print(QWidget *over, const QString &dialogTitle, const QString &documentName,
               const std::function<void(QPainter &, const PrintPage &)> &draw,
               const std::function<void(bool printed)> &done) override;
    void printPages(QWidget *over, const QString &dialogTitle, const QString &documentName,
                    const QPageSize &pageSize, int pages,
                    const std::function<void(QPainter &, int page, const PrintPage &)> &draw,
                    const std::function<void(bool printed)> &done) override;
};
