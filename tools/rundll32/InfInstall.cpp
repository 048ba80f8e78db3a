// SPDX-License-Identifier: MIT
#include "InfInstall.h"

#include "InfFile.h"
#include "MenuEntry.h"

#include "platform/FileSystemStaging.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <set>

namespace inf {
namespace {

// Directory ids that folderOf turns into folders; any other id is an unknown destination.
constexpr int kDirIdWindows = 10;
constexpr int kDirIdSystem = 11;
constexpr int kDirIdUserData = 16412;

// One planned copy: the full source path, the destination folder and a plain target name, joined
// with "/" when staged and when reported.
struct Copy {
  QString source;
  QString targetFolder;
  QString targetName;
};

// Thrown inside the planner; becomes the report's error.
struct BadInf {
  // Becomes the report's error text unchanged.
  QString message;
};

// Takes its argument by value and turns every backslash into a slash, so "a\b" becomes "a/b"
// before paths are split or checked.
QString unixPath(QString path) { return path.replace(u'\\', u'/'); }

// A single file name: no folder part, not "." or "..".
QString checkedName(const QString& name, const QString& what) {
  // Rejects empty names, "." and "..", and any name holding a slash or backslash; for example
  // "..\x.dll" throws.
  if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == u"." || name == u"..")
    throw BadInf{QStringLiteral("%1 \"%2\" is not a plain file name").arg(what, name)};
  return name;
}

// A relative folder below a destination or source root: no ".." and not absolute.
QString checkedSubfolder(const QString& subfolder, const QString& what) {
  // Backslashes are turned into slashes first, so "..\x" is caught too. An empty subfolder passes
  // and comes back empty, which callers read as the root itself.
  const QString path = unixPath(subfolder);
  if (path.startsWith(u'/') || path.split(u'/').contains(QStringLiteral("..")))
    throw BadInf{QStringLiteral("%1 \"%2\" leads out of its folder").arg(what, subfolder)};
  return path;
}

// The file lists that a section's CopyFiles lines name (the entries without "@"), in lower case.
std::set<QString> fileListsOf(const InfFile& file, const QString& section) {
  // Values are already trimmed by the reader; names are lowered so they match the lower-case
  // section names that InfFile keeps.
  std::set<QString> lists;
  for (const InfLine& line : file.lines(section)) {
    if (line.key.compare(u"CopyFiles", Qt::CaseInsensitive) != 0) continue;
    for (const QString& entry : line.values)
      if (!entry.isEmpty() && !entry.startsWith(u'@')) lists.insert(entry.trimmed().toLower());
  }
  return lists;
}

// The source file names that a section's copies may look up in SourceDisksFiles, in lower case:
// its "@file" entries and the first two fields of its file lists' lines.
std::set<QString> sourceNamesOf(const InfFile& file, const QString& section) {
  std::set<QString> names;
  for (const InfLine& line : file.lines(section)) {
    if (line.key.compare(u"CopyFiles", Qt::CaseInsensitive) != 0) continue;
    for (const QString& entry : line.values)
      if (entry.startsWith(u'@')) names.insert(entry.mid(1).toLower());
  }
  for (const QString& list : fileListsOf(file, section)) {
    for (const InfLine& line : file.lines(list)) {
      QStringList fields = line.values;
      if (!line.key.isEmpty()) fields.prepend(line.key);
      // Only the first two fields count, the target name and the source name: "app.exe,
      // app_build.exe" adds both, and a lone "app.exe" adds one.
      for (qsizetype i = 0; i < std::min<qsizetype>(fields.size(), 2); ++i) names.insert(fields[i].toLower());
    }
  }
  return names;
}

// Reads what installing `section` needs of the INF file, in three passes over it, so that a large
// file takes no more memory than the section's own lines: the section with DestinationDirs, then
// the file lists it names, then the SourceDisksFiles lines of the files in them.
bool readForSection(QIODevice& device, const QString& section, InfFile& file, QString& error) {
  // Each read appends to sections already kept, so a section must be kept by only one pass;
  // otherwise its lines would appear twice.
  const QString wanted = section.trimmed().toLower();
  const auto sections = [](std::set<QString> names) {
    return [names = std::move(names)](const QString& name, const InfLine*) { return names.count(name) > 0; };
  };
  if (!file.read(device, sections({wanted, QStringLiteral("destinationdirs")}), error)) return false;
  std::set<QString> lists = fileListsOf(file, wanted);
  // The section itself and DestinationDirs were kept by the first pass, so they are dropped here
  // even when a CopyFiles entry names them.
  lists.erase(wanted);
  lists.erase(QStringLiteral("destinationdirs"));
  if (!lists.empty() && !file.read(device, sections(lists), error)) return false;
  const std::set<QString> names = sourceNamesOf(file, wanted);
  // The header of SourceDisksFiles is asked with no line and is kept; its lines are kept only when
  // their key is one of the source names, compared in lower case.
  return file.read(device, [&](const QString& name, const InfLine* line) {
    if (name != u"sourcedisksfiles") return false;
    return !line || names.count(line->key.toLower()) > 0;
  }, error);
}

// Checks every source and destination and builds the copy list, throwing BadInf at the first
// problem; warnings go straight into the caller's list.
class Planner {
 public:
  Planner(const InfFile& file, const QString& infFolder, const InstallFolders& folders, QStringList& warnings)
      : file_(file), infFolder_(infFolder), folders_(folders), warnings_(warnings) {}

  QList<Copy> plan(const QString& section) {
    if (!file_.hasSection(section)) throw BadInf{QStringLiteral("no section [%1]").arg(section)};
    QList<Copy> copies;
    for (const InfLine& line : file_.lines(section)) {
      // Any other line is skipped with a warning naming its key, or its joined fields when it has
      // none; "AddReg=x" warns about "AddReg".
      if (line.key.compare(u"CopyFiles", Qt::CaseInsensitive) != 0) {
        warnings_ << QStringLiteral("[%1] %2 is not supported and was ignored")
                         .arg(section, line.key.isEmpty() ? line.values.join(u',') : line.key);
        continue;
      }
      for (const QString& entry : line.values) {
        if (entry.isEmpty()) continue;
        // An "@file" entry copies one file under its own name into the DefaultDestDir folder,
        // since destination() is given no list name.
        if (entry.startsWith(u'@')) copies << fileCopy(entry.mid(1), QString(), destination(QString()));
        else copies << listCopies(entry);
      }
    }
    return copies;
  }

 private:
  QList<Copy> listCopies(const QString& list) {
    if (!file_.hasSection(list)) throw BadInf{QStringLiteral("file list [%1] is missing").arg(list)};
    const QString folder = destination(list);
    QList<Copy> copies;
    for (const InfLine& line : file_.lines(list)) {
      QStringList fields = line.values;
      if (!line.key.isEmpty()) fields.prepend(line.key);  // "a = b" lines are rare but harmless
      if (fields.isEmpty() || fields.first().isEmpty()) continue;
      // The fourth field holds copy flags; a non-zero value is warned about, but the file is still
      // copied.
      if (fields.size() > 3 && !fields[3].isEmpty() && fields[3] != u"0")
        warnings_ << QStringLiteral("[%1] copy flags of %2 were ignored").arg(list, fields[0]);
      copies << fileCopy(fields[0], fields.value(1), folder);
    }
    return copies;
  }

  Copy fileCopy(const QString& targetName, const QString& sourceName, const QString& folder) {
    const QString target = checkedName(targetName, QStringLiteral("file"));
    // With no source field, the source file has the target's name.
    const QString sourceFile = checkedName(sourceName.isEmpty() ? targetName : sourceName, QStringLiteral("file"));
    QString sourceFolder = infFolder_;
    // A SourceDisksFiles line keyed by the source name may give a subfolder in its second field:
    // "x.dll = 1, bin" looks for x.dll in the INF folder's "bin".
    if (const auto disk = file_.values(QStringLiteral("SourceDisksFiles"), sourceFile); disk && disk->size() > 1) {
      const QString sub = checkedSubfolder(disk->at(1), QStringLiteral("source folder"));
      if (!sub.isEmpty()) sourceFolder += u'/' + sub;
    }
    const QString source = sourceFolder + u'/' + sourceFile;
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile()) throw BadInf{QStringLiteral("source file %1 does not exist").arg(source)};
    if (!sourceInfo.isReadable()) throw BadInf{QStringLiteral("source file %1 cannot be read").arg(source)};
    // The target is checked before anything is staged; any non-empty text from writeProblem
    // becomes the error.
    if (const QString problem = platform::writeProblem(folder + u'/' + target); !problem.isEmpty()) throw BadInf{problem};
    return {source, folder, target};
  }

  // The folder for a file list: its own DestinationDirs entry, or else DefaultDestDir.
  QString destination(const QString& list) {
    const QString dirs = QStringLiteral("DestinationDirs");
    std::optional<QStringList> entry;
    if (!list.isEmpty()) entry = file_.values(dirs, list);
    if (!entry) entry = file_.values(dirs, QStringLiteral("DefaultDestDir"));
    if (!entry || entry->isEmpty())
      throw BadInf{QStringLiteral("no destination for %1").arg(list.isEmpty() ? QStringLiteral("single files") : list)};

    // The first field is an absolute path if it starts with "/", otherwise a directory id;
    // "16412,applications" gives the data home plus "/applications".
    const QString where = entry->at(0);
    QString root;
    if (where.startsWith(u'/')) {
      root = checkedAbsolute(where);
    } else {
      bool isNumber = false;
      const int id = where.toInt(&isNumber);
      root = isNumber ? folderOf(id) : QString();
      // An id that is not a number, an unknown id, or 16412 with an empty data home all end here.
      if (root.isEmpty()) throw BadInf{QStringLiteral("unknown destination \"%1\"").arg(where)};
    }
    // value(1) is empty when there is no second field, and an empty subfolder leaves the root as
    // it is.
    const QString sub = checkedSubfolder(entry->value(1), QStringLiteral("destination folder"));
    return sub.isEmpty() ? root : root + u'/' + sub;
  }

  QString checkedAbsolute(const QString& path) {
    // An absolute destination may hold "." parts, but no "..".
    if (unixPath(path).split(u'/').contains(QStringLiteral("..")))
      throw BadInf{QStringLiteral("destination \"%1\" holds \"..\"").arg(path)};
    return unixPath(path);
  }

  QString folderOf(int id) const {
    switch (id) {
      case kDirIdSystem: return folders_.system;
      // The parent folder of the system folder: "/w/system" gives "/w".
      case kDirIdWindows: return QFileInfo(folders_.system).absolutePath();
      case kDirIdUserData: return folders_.dataHome;
      default: return {};
    }
  }

  const InfFile& file_;
  const QString infFolder_;
  const InstallFolders& folders_;
  QStringList& warnings_;
};

// Stages one copy; a menu entry gets the paths of its programs as they are now.
bool stage(platform::StagedFiles& staged, const Copy& copy) {
  const QString target = copy.targetFolder + u'/' + copy.targetName;
  if (!isMenuEntry(copy.targetName)) return staged.stageCopy(copy.source, target);
  QFile entry(copy.source);
  // When the entry cannot be opened, a plain copy is staged so that the staging reports the
  // reason.
  if (!entry.open(QIODevice::ReadOnly)) return staged.stageCopy(copy.source, target);  // reports the reason
  // Relative programs are resolved against the source entry's folder, where the programs lie now,
  // not against the target folder.
  const QByteArray text = withAbsoluteProgramPaths(entry.readAll(), QFileInfo(copy.source).absolutePath());
  return staged.stageContents(text, copy.source, target);
}

}  // namespace

InstallReport installSection(const QString& infPath, const QString& section, const InstallFolders& folders) {
  InstallReport report;
  QFile file(infPath);
  // The isFile check also turns away folders and missing paths before the open is tried.
  if (!QFileInfo(infPath).isFile() || !file.open(QIODevice::ReadOnly)) {
    report.error = QStringLiteral("cannot read %1").arg(infPath);
    return report;
  }
  InfFile inf;
  if (QString error; !readForSection(file, section, inf, error)) {
    report.error = QStringLiteral("cannot read %1: %2").arg(infPath, error);
    return report;
  }
  QList<Copy> copies;
  try {
    // Every BadInf is thrown here, during planning, before the first copy is staged.
    copies = Planner(inf, QFileInfo(infPath).absolutePath(), folders, report.warnings).plan(section);
  } catch (const BadInf& bad) {
    report.error = bad.message;
    return report;
  }
  platform::StagedFiles staged;
  for (const Copy& copy : copies) {
    if (!stage(staged, copy)) {
      report.error = staged.error();
      return report;
    }
  }
  if (!staged.commit()) {
    report.error = staged.error();
    return report;
  }
  // Targets are listed only after the commit succeeds, in the order they were planned.
  for (const Copy& copy : copies) report.installed << copy.targetFolder + u'/' + copy.targetName;
  return report;
}

}  // namespace inf
