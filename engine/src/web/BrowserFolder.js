// The kept folder: files of the in-memory file system copied to IndexedDB, one record a file,
// in the layout of Emscripten's IDBFS (database named after the folder, store "FILE_DATA",
// records {timestamp, mode, contents} under the file's path), so what earlier builds kept still
// reads. Each write is handed to IndexedDB in the task that made it, with no read before it,
// so a page closed or reloaded right after a change keeps it.
mergeInto(LibraryManager.library, {
  $KeptFolder__deps: ['$FS'],
  $KeptFolder: {
    store: 'FILE_DATA',
    version: 21,
    folder: null,
    db: null,
    // The time stamp of each file as last handed to IndexedDB, by path.
    written: {},
    // Write transactions not yet finished (the browser test waits for none).
    pending: 0,
    failing: false,

    say: function(line) {
      err('store: ' + line);
    },

    // The store cannot be used: the game plays on with its values in memory.
    unkept: function(why, done) {
      KeptFolder.db = null;
      KeptFolder.say(why + '; progress is kept only until the page is closed');
      done();
    },

    open: function(folder, done) {
      KeptFolder.folder = folder;
      var request;
      try {
        if (typeof indexedDB == 'undefined' || !indexedDB) return KeptFolder.unkept('this browser has no IndexedDB', done);
        request = indexedDB.open(folder, KeptFolder.version);
      } catch (error) {
        return KeptFolder.unkept('IndexedDB cannot be opened (' + error + ')', done);
      }
      request.onupgradeneeded = function() {
        var db = request.result;
        var files = db.objectStoreNames.contains(KeptFolder.store)
          ? request.transaction.objectStore(KeptFolder.store)
          : db.createObjectStore(KeptFolder.store);
        if (!files.indexNames.contains('timestamp')) files.createIndex('timestamp', 'timestamp', {unique: false});
      };
      request.onerror = function(event) {
        event.preventDefault();
        KeptFolder.unkept('IndexedDB refused to open (' + request.error + ')', done);
      };
      request.onsuccess = function() {
        KeptFolder.db = request.result;
        KeptFolder.readBack(done);
      };
    },

    readBack: function(done) {
      var records = [];
      var transaction;
      try {
        transaction = KeptFolder.db.transaction([KeptFolder.store], 'readonly');
        var cursor = transaction.objectStore(KeptFolder.store).openCursor();
        cursor.onsuccess = function() {
          var at = cursor.result;
          if (!at) return;
          records.push({key: at.primaryKey, value: at.value});
          at.continue();
        };
      } catch (error) {
        return KeptFolder.unkept('nothing could be read back from IndexedDB (' + error + ')', done);
      }
      transaction.oncomplete = function() {
        KeptFolder.restore(records);
        done();
      };
      // Writing after a failed read could replace what is kept with the defaults.
      transaction.onabort = function() {
        KeptFolder.unkept('nothing could be read back from IndexedDB (' + transaction.error + ')', done);
      };
    },

    isFileRecord: function(value) {
      return !!value && typeof value.mode == 'number' && FS.isFile(value.mode) && ArrayBuffer.isView(value.contents) &&
             value.timestamp instanceof Date && !isNaN(value.timestamp.getTime());
    },

    // Files come back into the folder; any other record (a folder, a broken record) is moved
    // aside under "NAME.corrupt" (then ".corrupt-1", ...), never over a name in use, and the
    // name is held in the folder so the game never writes over it.
    restore: function(records) {
      var prefix = KeptFolder.folder + '/';
      var taken = {};
      var spoiled = [];
      records.forEach(function(record) {
        if (typeof record.key != 'string' || record.key.indexOf(prefix) != 0) return;
        var name = record.key.slice(prefix.length).split('/')[0];
        taken[name] = true;
        var setAside = /\.corrupt(-\d+)?$/.test(name);
        if (name == record.key.slice(prefix.length) && KeptFolder.isFileRecord(record.value)) {
          var contents = record.value.contents;
          var path = prefix + name;
          FS.writeFile(path, new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength));
          FS.utime(path, record.value.timestamp.getTime(), record.value.timestamp.getTime());
          KeptFolder.written[path] = record.value.timestamp.getTime();
        } else if (setAside) {
          KeptFolder.holdName(prefix + name);
        } else {
          spoiled.push({name: name, key: record.key, value: record.value});
        }
      });
      if (!spoiled.length) return;
      var asideOf = {};
      spoiled.forEach(function(record) {
        if (asideOf[record.name]) return;
        for (var n = 0; ; n++) {
          var aside = record.name + (n == 0 ? '.corrupt' : '.corrupt-' + n);
          if (taken[aside]) continue;
          taken[aside] = true;
          asideOf[record.name] = aside;
          KeptFolder.holdName(prefix + aside);
          KeptFolder.say(record.name + ' in IndexedDB is not a file; it is kept as ' + aside + ' and the game starts without it');
          break;
        }
      });
      try {
        var transaction = KeptFolder.db.transaction([KeptFolder.store], 'readwrite');
        var files = transaction.objectStore(KeptFolder.store);
        spoiled.forEach(function(record) {
          var rest = record.key.slice(prefix.length + record.name.length);
          files.put(record.value, prefix + asideOf[record.name] + rest);
          files.delete(record.key);
        });
        transaction.onabort = function() {
          KeptFolder.say('the spoiled records could not be moved aside (' + transaction.error + ')');
        };
      } catch (error) {
        KeptFolder.say('the spoiled records could not be moved aside (' + error + ')');
      }
    },

    // An empty folder in the name's place: not a file, so it is never written to IndexedDB, and
    // the name counts as taken for anything the game sets aside later.
    holdName: function(path) {
      try {
        FS.mkdir(path);
      } catch (error) {
        // Already held.
      }
    },

    // Hands every file changed since the last call to IndexedDB in one transaction, and the
    // removal of every file gone. Transactions run in the order given, so a later change is
    // never overtaken by an earlier one.
    keep: function() {
      var db = KeptFolder.db;
      if (!db) return;
      var prefix = KeptFolder.folder + '/';
      var changed = [];
      var present = {};
      FS.readdir(KeptFolder.folder).forEach(function(name) {
        var path = prefix + name;
        if (name == '.' || name == '..') return;
        var stat = FS.stat(path);
        if (!FS.isFile(stat.mode)) return;
        present[path] = true;
        if (KeptFolder.written[path] !== stat.mtime.getTime()) changed.push({path: path, stat: stat});
      });
      var gone = Object.keys(KeptFolder.written).filter(function(path) { return !present[path]; });
      if (!changed.length && !gone.length) return;
      var transaction;
      try {
        transaction = db.transaction([KeptFolder.store], 'readwrite');
        var files = transaction.objectStore(KeptFolder.store);
        changed.forEach(function(file) {
          files.put({timestamp: file.stat.mtime, mode: file.stat.mode, contents: FS.readFile(file.path)}, file.path);
        });
        gone.forEach(function(path) { files.delete(path); });
      } catch (error) {
        return KeptFolder.refused(error);
      }
      changed.forEach(function(file) { KeptFolder.written[file.path] = file.stat.mtime.getTime(); });
      gone.forEach(function(path) { delete KeptFolder.written[path]; });
      KeptFolder.pending++;
      transaction.oncomplete = function() {
        KeptFolder.pending--;
        if (KeptFolder.failing) KeptFolder.say('IndexedDB takes the writes again');
        KeptFolder.failing = false;
      };
      transaction.onabort = function() {
        KeptFolder.pending--;
        // Written again at the next change.
        changed.forEach(function(file) { delete KeptFolder.written[file.path]; });
        KeptFolder.refused(transaction.error);
      };
      if (transaction.commit) transaction.commit();
    },

    refused: function(error) {
      if (!KeptFolder.failing) KeptFolder.say('IndexedDB refused the write (' + error + '); it is tried again at the next change');
      KeptFolder.failing = true;
    },
  },

  engine_web_mount_kept_folder__deps: ['$KeptFolder'],
  engine_web_mount_kept_folder: function(path, ready, context) {
    var folder = UTF8ToString(path);
    FS.mkdirTree(folder);
    Module['keptFolder'] = KeptFolder;
    KeptFolder.open(folder, function() { {{{ makeDynCall('vi', 'ready') }}}(context); });
  },

  engine_web_keep_folder__deps: ['$KeptFolder'],
  engine_web_keep_folder: function() {
    KeptFolder.keep();
  },
});
