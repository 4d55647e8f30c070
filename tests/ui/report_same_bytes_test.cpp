// Two runs of `kzmtool report` on the same file write the same bytes but for the creation date, so
// that a report can be compared with an earlier one: neither the order of the embedded fonts nor
// any other part of the file may follow the process's hash seed. Each case draws other faces
// (plain, colour with the plan).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace {

QByteArray reportBytes(const QString& file, const QString& out, const QStringList& options) {
    QProcess tool;
    tool.start(QString::fromUtf8(KENMORA_KZMTOOL_PATH), QStringList{"report", file, out} + options);
    if (!tool.waitForFinished(120000) || tool.exitCode() != 0) {
        ADD_FAILURE() << "kzmtool report failed: " << tool.readAllStandardError().toStdString();
        return {};
    }
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = f.readAll();
    // The creation date is the one part that may differ.
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9Z+'-]*\\)"));
    return QString::fromLatin1(bytes).replace(date, QStringLiteral("/CreationDate ()")).toLatin1();
}

TEST(ReportFile, TwoRunsWriteTheSameBytesButTheDate) {
    const struct {
        const char* file;
        QStringList options;
    } cases[] = {
        {"kzm/seeds/full.kzm", {}},
        {"kzm/seeds/precise.kzm", {"--color", "--plan", "1"}},
    };
    QTemporaryDir tmp;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = QStringLiteral(KENMORA_TEST_DATA_DIR "/") + QString::fromUtf8(c.file);
        const QByteArray a = reportBytes(file, tmp.filePath("a.pdf"), c.options);
        const QByteArray b = reportBytes(file, tmp.filePath("b.pdf"), c.options);
        ASSERT_FALSE(a.isEmpty());
        ASSERT_EQ(a.size(), b.size());
        qsizetype differing = 0, first = -1;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) {
                if (first < 0) first = i;
                ++differing;
            }
        EXPECT_EQ(differing, 0) << "first difference at byte " << first;
    }
}

}  // namespace
