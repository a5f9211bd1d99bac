// The player's progress in the browser: the program's folder /prefs is filled
// from IndexedDB at start and copied back file by file soon after every
// change, and at once when the page is hidden. Each save is one transaction
// that reads the store again first, so tabs take turns and none removes what
// another wrote: a file another tab changed comes into the folder, and the
// preferences take this tab's changes over the other's by their meaning (the
// program does that, as on the desktop). What cannot be read is set aside, a
// store that failed is opened again, and the player is told once when
// progress is not being kept.
'use strict';
window.OrmundStore = (() => {
  const DB = 'ormund';
  const FILES = 'files';
  const ASIDE = 'aside';  // records that could not be read, kept for a person to look at
  const EARLIER = '/prefs';  // where earlier builds kept the folder (the toolchain's own format)
  const LARGEST = 1 << 20;  // the program reads no larger file
  const ASIDE_KEPT = 5;
  const SOON_MS = 250;

  const request = (req, upgrade) => new Promise((resolve, reject) => {
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
    if (upgrade) req.onupgradeneeded = (event) => upgrade(req.result, event, req.transaction);
  });
  const done = (tx) => new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve();
    tx.onerror = () => reject(tx.error);
    tx.onabort = () => reject(tx.error || new DOMException('the save was cut short', 'AbortError'));
  });
  const bytesOf = (value) => {
    if (value instanceof Uint8Array) return value;
    if (value instanceof ArrayBuffer) return new Uint8Array(value);
    return null;
  };
  const same = (a, b) => !!a && !!b && a.length === b.length && a.every((byte, i) => byte === b[i]);

  // What the player reads when progress is not being kept.
  const reason = (error) => {
    const name = error && error.name;
    if (name === 'QuotaExceededError') return 'the browser\'s storage for this site is full';
    if (!window.indexedDB || name === 'SecurityError' || name === 'UnknownError' || name === 'InvalidStateError')
      return 'site data is blocked for this page, or this is a private window';
    return 'the browser\'s storage failed (' + (name || 'no reason given') + ')';
  };

  function create({ folder, fs, saveToStore, storeKept, tell, clear }) {
    const prefs = 'prefs.json';
    let db = null;
    let synced = new Map();  // name -> bytes as last read from or written to the store
    const dirty = new Set();
    let timer = 0;
    let running = null;
    let again = false;
    let failures = 0;
    let broken = false;
    let merging = false;  // the program writes the preferences inside a save

    const local = (name) => {
      try {
        return fs().readFile(folder + '/' + name);
      } catch {
        return null;
      }
    };
    const putLocal = (name, bytes) => {
      if (bytes) fs().writeFile(folder + '/' + name, bytes);
      else if (local(name)) fs().unlink(folder + '/' + name);
    };

    const upgrade = (database) => {
      for (const store of [FILES, ASIDE]) {
        if (!database.objectStoreNames.contains(store)) database.createObjectStore(store);
      }
    };
    const open = async () => {
      if (db) return db;
      if (!window.indexedDB) throw new DOMException('no IndexedDB', 'SecurityError');
      let database = await request(indexedDB.open(DB), upgrade);
      // A store from another version, or one that lost a part: add what is missing.
      if (![FILES, ASIDE].every((store) => database.objectStoreNames.contains(store))) {
        const version = database.version + 1;
        database.close();
        database = await request(indexedDB.open(DB, version), upgrade);
      }
      database.onversionchange = () => database.close();
      database.onclose = () => { if (db === database) db = null; };
      db = database;
      return db;
    };

    // Earlier builds kept the folder in the toolchain's store; its regular files come over once.
    const bringOver = async (database) => {
      if (!indexedDB.databases || !(await indexedDB.databases()).some((d) => d.name === EARLIER)) return;
      const old = await request(indexedDB.open(EARLIER));
      const entries = new Map();
      if (old.objectStoreNames.contains('FILE_DATA')) {
        const store = old.transaction('FILE_DATA').objectStore('FILE_DATA');
        const [keys, values] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
        keys.forEach((key, i) => {
          const value = values[i];
          const regular = value && (value.mode & 0o170000) === 0o100000 && value.contents;
          if (regular && String(key).startsWith(folder + '/')) entries.set(String(key).slice(folder.length + 1), Uint8Array.from(value.contents));
        });
      }
      old.close();
      const tx = database.transaction(FILES, 'readwrite');
      const files = tx.objectStore(FILES);
      for (const [name, bytes] of entries) files.put(bytes, name);
      await done(tx);
      indexedDB.deleteDatabase(EARLIER);
    };

    const failed = (error) => {
      db = null;
      if (!broken) {
        console.warn('progress is not being saved: ' + (error && error.message ? error.message : error));
        tell(reason(error));
      }
      broken = true;
    };
    const recovered = () => {
      if (broken) clear();
      broken = false;
      failures = 0;
    };

    // Reads the store, which may start before the program has its folder;
    // `fresh` empties the store first. fill() then puts what was read there.
    const load = async (fresh) => {
      try {
        const database = await open();
        if (database.objectStoreNames.contains(FILES)) {
          const count = await request(database.transaction(FILES).objectStore(FILES).count());
          if (count === 0 && !fresh) await bringOver(database).catch((e) => console.warn('earlier progress not brought over: ' + e.message));
        }
        const tx = database.transaction([FILES, ASIDE], 'readwrite');
        const files = tx.objectStore(FILES);
        const aside = tx.objectStore(ASIDE);
        if (fresh) files.clear();
        const [keys, values] = await Promise.all([request(files.getAllKeys()), request(files.getAll())]);
        const stamp = new Date().toISOString();
        keys.forEach((name, i) => {
          const bytes = bytesOf(values[i]);
          if (typeof name === 'string' && bytes && bytes.length <= LARGEST && !name.includes('/')) {
            synced.set(name, bytes);
            return;
          }
          console.warn(`progress: "${name}" could not be read and is set aside`);
          aside.put(values[i], `${name} ${stamp}`);
          files.delete(name);
        });
        const asideKeys = await request(aside.getAllKeys());
        for (const key of asideKeys.slice(0, Math.max(0, asideKeys.length - ASIDE_KEPT))) aside.delete(key);
        await done(tx);
      } catch (error) {
        synced = new Map();
        failed(error);
      }
    };

    // Files another tab wrote or removed since this tab last looked come into
    // the folder; files removed here (not through a write) leave the store.
    const bringIn = (stored, files) => {
      for (const [name, bytes] of stored) {
        if (same(bytes, synced.get(name))) continue;
        if (!dirty.has(name)) putLocal(name, bytes);
        synced.set(name, bytes);
      }
      for (const name of [...synced.keys()]) {
        if (stored.has(name)) continue;
        if (!dirty.has(name)) putLocal(name, null);
        synced.delete(name);
      }
      for (const name of synced.keys()) {
        if (!dirty.has(name) && !local(name)) dirty.add(name);
      }
    };

    // One save in one transaction: the store read again, others' files
    // brought in, this tab's changes written over them.
    const save = () => open().then((database) => new Promise((resolve, reject) => {
      const tx = database.transaction(FILES, 'readwrite');
      const files = tx.objectStore(FILES);
      const written = new Map();  // name -> bytes put, or null for a file removed
      let prefsWritten = false;
      let refused = null;  // a put some browsers refuse at once (a full store)
      const keys = files.getAllKeys();
      const values = files.getAll();
      // Requests answer in order, and all of this runs in the last one's
      // callback, while the transaction still holds the store.
      values.onsuccess = () => {
        const stored = new Map();
        keys.result.forEach((name, i) => {
          const bytes = bytesOf(values.result[i]);
          if (typeof name === 'string' && bytes) stored.set(name, bytes);
        });
        bringIn(stored, files);
        if (dirty.has(prefs)) {
          putLocal(prefs, stored.get(prefs) || null);
          prefsWritten = true;
          merging = true;
          saveToStore();
          merging = false;
        }
        try {
          for (const name of dirty) {
            const bytes = local(name);
            if (bytes) files.put(bytes, name);
            else files.delete(name);
            written.set(name, bytes);
          }
        } catch (error) {
          refused = error;
          tx.abort();
        }
      };
      tx.oncomplete = () => {
        for (const [name, bytes] of written) {
          if (bytes) synced.set(name, bytes);
          else synced.delete(name);
          const now = local(name);
          // A file written again since stays to be saved.
          if (bytes ? same(now, bytes) : !now) dirty.delete(name);
        }
        if (prefsWritten) storeKept(true);
        resolve();
      };
      tx.onabort = () => {
        if (prefsWritten) storeKept(false);
        reject(refused || tx.error || new DOMException('the save was cut short', 'AbortError'));
      };
    }));

    let due = 0;
    // A change brings a later save (one waiting after a failure) forward.
    const schedule = (ms) => {
      if (timer && due <= Date.now() + ms) return;
      clearTimeout(timer);
      due = Date.now() + ms;
      timer = setTimeout(() => { timer = 0; flush(); }, ms);
    };

    const flush = () => {
      if (running) {
        again = true;
        return running;
      }
      clearTimeout(timer);
      timer = 0;
      running = save()
        .then(() => recovered(), (error) => {
          failed(error);
          failures += 1;
          schedule(Math.min(30000, 1000 * 2 ** failures));
        })
        .finally(() => {
          running = null;
          if (again || (dirty.size && !timer)) {
            again = false;
            if (!broken) schedule(0);
          }
        });
      return running;
    };

    const changed = (path) => {
      if (!path.startsWith(folder + '/')) return;
      dirty.add(path.slice(folder.length + 1));
      if (!merging) schedule(SOON_MS);
    };

    const fill = () => {
      for (const [name, bytes] of synced) putLocal(name, bytes);
    };

    return { load, fill, changed, flush };
  }

  return { create, reason };
})();
