#pragma once
// The listing filter of the file list: folders always, then name patterns, period and search
// text. It also gives the list its column titles and the program's size and date texts.

#include "filemanager/Periods.h"

#include <QPersistentModelIndex>
#include <QSet>
#include <QSortFilterProxyModel>

#include <string>
#include <vector>

class QFileSystemModel;

class FileListFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit FileListFilter(QFileSystemModel* source, QObject* parent = nullptr);

    // Only the children of this folder are filtered; everything else passes.
    void setFolder(const QModelIndex& sourceFolder);
    void setPatterns(std::vector<std::string> patterns);
    const std::vector<std::string>& patterns() const { return m_patterns; }
    void setPeriod(const filemanager::PeriodRange& range);
    // The search text; files whose path does not hold it pass only once marked as text hits.
    void setText(const QString& text);
    const QString& text() const { return m_text; }
    void addTextHits(const QSet<QString>& paths);
    // Rules other than the text: patterns and period (folders are not asked).
    bool passesNameAndPeriod(const QString& fileName, const QDateTime& modified) const;
    bool pathHoldsText(const QString& path) const;
    // Enumerates the folder again with the rules in force.
    void refilter();

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    static QString sizeText(qint64 bytes);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QFileSystemModel* m_source;
    QPersistentModelIndex m_folder;
    std::vector<std::string> m_patterns;
    filemanager::PeriodRange m_period;
    QString m_text;
    std::string m_lowerText;
    QSet<QString> m_textHits;
};
