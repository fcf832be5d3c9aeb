// The kept folder: files of the in-memory file system copied to IndexedDB, one record a file,
// in the layout of Emscripten's IDBFS (database named after the folder, store "FILE_DATA",
// records {timestamp, mode, contents} under the file's path), so what earlier builds kept still
// reads. Each write is handed to IndexedDB in the task that made it, with no read before it.
// A browser drops a transaction still in flight when the page is reloaded or closed, so each
// small file is also copied into localStorage, which writes at once; the copy goes when
// IndexedDB has finished that same write, and a copy found at the start is the newest version.
// One page at a time writes (a Web Lock held for the page's life): a second tab or window of
// the game reads what is kept and writes nothing, as taking up writes later would put its
// older copy over what the first kept. The page hears of anything it should tell a parent
// through Module.progressNotKept: "elsewhere" (another page writes), or "unkept" (a write
// refused, with no copy of it left).
mergeInto(LibraryManager.library, {
  $KeptFolder__deps: ['$FS'],
  $KeptFolder: {
    store: 'FILE_DATA',
    version: 21,
    folder: null,
    db: null,
    // The contents of each file as last handed to IndexedDB, by path. Contents, not time
    // stamps: two writes in the same millisecond share one.
    written: {},
    // The localStorage copies: key prefix, the largest file copied, and the count that tells
    // one copy of a file from the next.
    copyPrefix: 'kept-folder:',
    copyLimit: 65536,
    copies: 0,
    // Write transactions not yet finished (the browser test waits for none).
    pending: 0,
    failing: false,
    // Another page of the game holds the lock: nothing is written from this one.
    elsewhere: false,
    told: false,
    folderOpening: false,

    say: function(line) {
      err('store: ' + line);
    },

    // The store cannot be used: the game plays on with its values in memory.
    unkept: function(why, done) {
      KeptFolder.db = null;
      KeptFolder.say(why + '; progress is kept only until the page is closed');
      done(false);
    },

    tell: function(why) {
      if (KeptFolder.told) return;
      KeptFolder.told = true;
      if (Module['progressNotKept']) Module['progressNotKept'](why);
    },

    // The lock first, where the browser has them; without it every page writes, as before.
    open: function(folder, done) {
      KeptFolder.folder = folder;
      var locks = typeof navigator != 'undefined' && navigator.locks;
      if (!locks || !locks.request) return KeptFolder.openStore(done);
      locks.request('kept-folder:' + folder, {ifAvailable: true}, function(lock) {
        if (!lock) {
          KeptFolder.elsewhere = true;
          KeptFolder.say('the game is open in another tab or window; this one writes nothing');
          KeptFolder.tell('elsewhere');
        }
        KeptFolder.openStore(done);
        // Held until the page goes.
        return lock ? new Promise(function() {}) : null;
      }).catch(function(error) {
        KeptFolder.say('no lock (' + error + '); written as if alone');
        if (!KeptFolder.folderOpening) KeptFolder.openStore(done);
      });
    },

    openStore: function(done) {
      KeptFolder.folderOpening = true;
      var folder = KeptFolder.folder;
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
        KeptFolder.restoreCopies();
        KeptFolder.keep();
        done(true);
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
          KeptFolder.written[path] = FS.readFile(path);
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
      if (!db || KeptFolder.elsewhere) return;
      var prefix = KeptFolder.folder + '/';
      var changed = [];
      var present = {};
      FS.readdir(KeptFolder.folder).forEach(function(name) {
        var path = prefix + name;
        if (name == '.' || name == '..') return;
        var stat = FS.stat(path);
        if (!FS.isFile(stat.mode)) return;
        present[path] = true;
        var contents = FS.readFile(path);
        if (!KeptFolder.same(KeptFolder.written[path], contents)) changed.push({path: path, stat: stat, contents: contents});
      });
      var gone = Object.keys(KeptFolder.written).filter(function(path) { return !present[path]; });
      if (!changed.length && !gone.length) return;
      var copied = changed.map(function(file) { return KeptFolder.copy(file.path, file); })
                          .concat(gone.map(function(path) { return KeptFolder.copy(path, null); }));
      var transaction;
      try {
        transaction = db.transaction([KeptFolder.store], 'readwrite');
        var files = transaction.objectStore(KeptFolder.store);
        changed.forEach(function(file) {
          files.put({timestamp: file.stat.mtime, mode: file.stat.mode, contents: file.contents}, file.path);
        });
        gone.forEach(function(path) { files.delete(path); });
      } catch (error) {
        return KeptFolder.refused(error, copied);
      }
      changed.forEach(function(file) { KeptFolder.written[file.path] = file.contents; });
      gone.forEach(function(path) { delete KeptFolder.written[path]; });
      KeptFolder.pending++;
      transaction.oncomplete = function() {
        KeptFolder.pending--;
        copied.forEach(KeptFolder.dropCopy);
        if (KeptFolder.failing) KeptFolder.say('IndexedDB takes the writes again');
        KeptFolder.failing = false;
      };
      transaction.onabort = function() {
        KeptFolder.pending--;
        // Written again at the next change; the copies stay until then.
        changed.forEach(function(file) { delete KeptFolder.written[file.path]; });
        KeptFolder.refused(transaction.error, copied);
      };
      if (transaction.commit) transaction.commit();
    },

    same: function(a, b) {
      if (!a || a.length != b.length) return false;
      for (var i = 0; i < a.length; i++) if (a[i] != b[i]) return false;
      return true;
    },

    localCopies: function() {
      try {
        return typeof localStorage == 'undefined' ? null : localStorage;
      } catch (error) {
        // A sandboxed page may not touch it at all.
        return null;
      }
    },

    // Copies one file as it is about to be written (`file` null: removed) and returns what
    // dropCopy needs once IndexedDB has it. A file too large, or a copy refused, leaves no copy,
    // so an older one never outlives a newer write.
    copy: function(path, file) {
      var local = KeptFolder.localCopies();
      if (!local) return null;
      var key = KeptFolder.copyPrefix + path;
      var entry = {n: Date.now() + '.' + (++KeptFolder.copies)};
      try {
        if (file && file.contents.length > KeptFolder.copyLimit) {
          local.removeItem(key);
          return null;
        }
        if (file) {
          entry.mode = file.stat.mode;
          entry.timestamp = file.stat.mtime.getTime();
          entry.contents = KeptFolder.toText(file.contents);
        } else {
          entry.gone = true;
        }
        local.setItem(key, JSON.stringify(entry));
        return {key: key, n: entry.n};
      } catch (error) {
        try {
          local.removeItem(key);
        } catch (ignored) {
          // Nothing more to do: IndexedDB still gets the write.
        }
        return null;
      }
    },

    dropCopy: function(copied) {
      var local = KeptFolder.localCopies();
      if (!copied || !local) return;
      try {
        var entry = JSON.parse(local.getItem(copied.key) || 'null');
        if (entry && entry.n === copied.n) local.removeItem(copied.key);
      } catch (error) {
        // A damaged copy is set aside by the next start.
      }
    },

    // The copies left by a page that went before IndexedDB finished: each is newer than the
    // record, so it replaces the file (or removes it); keep() then hands it to IndexedDB.
    restoreCopies: function() {
      var local = KeptFolder.localCopies();
      if (!local) return;
      var prefix = KeptFolder.copyPrefix + KeptFolder.folder + '/';
      var keys = [];
      try {
        for (var i = 0; i < local.length; i++) {
          var key = local.key(i);
          if (key && key.indexOf(prefix) == 0) keys.push(key);
        }
      } catch (error) {
        return;
      }
      keys.forEach(function(key) {
        var path = key.slice(KeptFolder.copyPrefix.length);
        var name = path.slice(KeptFolder.folder.length + 1);
        try {
          var entry = JSON.parse(local.getItem(key));
          if (name.indexOf('/') >= 0 || !entry || typeof entry != 'object') throw new Error('not a copy of a file');
          if (entry.gone) {
            if (FS.analyzePath(path).exists) FS.unlink(path);
            return;
          }
          if (typeof entry.mode != 'number' || !FS.isFile(entry.mode) || typeof entry.timestamp != 'number' ||
              typeof entry.contents != 'string') throw new Error('not a copy of a file');
          FS.writeFile(path, KeptFolder.fromText(entry.contents));
          FS.utime(path, entry.timestamp, entry.timestamp);
          delete KeptFolder.written[path];
        } catch (error) {
          KeptFolder.say('the copy of ' + name + ' in localStorage cannot be used (' + error + '); IndexedDB\'s is kept');
          try {
            local.removeItem(key);
          } catch (ignored) {
            // It is tried again at the next start.
          }
        }
      });
    },

    toText: function(bytes) {
      var text = '';
      for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text);
    },

    fromText: function(text) {
      var binary = atob(text);
      var bytes = new Uint8Array(binary.length);
      for (var i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
      return bytes;
    },

    // The game's values stay in memory and are written again at the next change; a parent is
    // told once when not even the localStorage copy holds the write.
    refused: function(error, copied) {
      if (!KeptFolder.failing) KeptFolder.say('IndexedDB refused the write (' + error + '); it is tried again at the next change');
      KeptFolder.failing = true;
      if (copied.some(function(copy) { return !copy; })) KeptFolder.tell('unkept');
    },
  },

  engine_web_mount_kept_folder__deps: ['$KeptFolder'],
  engine_web_mount_kept_folder: function(path, ready, context) {
    var folder = UTF8ToString(path);
    FS.mkdirTree(folder);
    Module['keptFolder'] = KeptFolder;
    KeptFolder.open(folder, function(kept) { {{{ makeDynCall('vii', 'ready') }}}(kept ? 1 : 0, context); });
  },

  engine_web_keep_folder__deps: ['$KeptFolder'],
  engine_web_keep_folder: function() {
    KeptFolder.keep();
  },
});
