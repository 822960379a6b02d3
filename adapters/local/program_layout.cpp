#include "program_layout.h"

#include "user_folders.h"

namespace quintaro {

void LocateProgramFiles(ProgramInfo &info) {
    info.dataFolder = DataFolderOf(info.folder);
    info.cacheFolder = DownloadFolder();
    info.probeFolder = ProbeMarkerFolder();
    MakePrivateFolder(info.cacheFolder);
    MakePrivateFolder(info.probeFolder);
    info.programFolderWritable = FolderWritable(info.folder);
}

} // namespace quintaro
