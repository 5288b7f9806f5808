// The page around the game: the save folder kept in IndexedDB, one tab per sill, touch and
// sound the way a phone expects, the share sheet's bridge, and the scripted play the tests use.
'use strict';
(function () {
  const canvas = document.getElementById('canvas');
  const note = document.getElementById('note');
  const bar = document.querySelector('#bar > div');
  const params = new URLSearchParams(location.search);

  function say(text) {
    note.textContent = text;
    note.style.display = text ? 'block' : 'none';
  }

  // nothing over the canvas scrolls, zooms or opens a menu
  for (const type of ['contextmenu', 'gesturestart', 'dblclick', 'selectstart'])
    document.addEventListener(type, (e) => e.preventDefault());
  document.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });
  document.addEventListener('touchstart', (e) => { if (e.touches.length > 1) e.preventDefault(); }, { passive: false });

  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('madobe: no offline copy: ' + e));

  // -------------------------------------------------------------- the save in IndexedDB
  let syncing = false;
  let again = false;
  const waiters = [];
  function keep(done) {
    if (done) waiters.push(done);
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.error('madobe: the save could not be kept in the browser: ' + err);
      if (again) { again = false; keep(); return; }
      waiters.splice(0).forEach((w) => w(err));
    });
  }
  let started = false;
  function persist() {
    if (!started) return;
    Module._madobe_persist();
    keep();
  }
  let pausedByHiding = false;
  document.addEventListener('visibilitychange', () => {
    const audio = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (document.visibilityState === 'hidden') {
      persist();
      if (audio && audio.state === 'running') {
        pausedByHiding = true;
        audio.suspend();
      }
    } else if (audio && audio.state === 'suspended' && (pausedByHiding || heard)) {
      pausedByHiding = false;
      audio.resume();
    }
  });
  window.addEventListener('pagehide', persist);

  // sound starts with the first tap (browsers keep it off until then)
  let heard = false;
  function hear() {
    heard = true;
    const audio = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state !== 'running') audio.resume();
  }
  for (const type of ['pointerdown', 'touchend', 'keydown']) document.addEventListener(type, hear, { capture: true });

  // -------------------------------------------------------------- the share sheet's bridge
  function download(file) {
    const url = URL.createObjectURL(file);
    const a = document.createElement('a');
    a.href = url;
    a.download = file.name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  // -------------------------------------------------------------- the game
  function start() {
    say('');
    const args = [];
    const script = params.get('script');
    if (params.get('lang')) args.push('--lang', params.get('lang'));
    window.Module = {
      canvas,
      arguments: args,
      print: (text) => console.log(text),
      printErr: (text) => (/^madobe: |\[error\]/i.test(text) ? console.error(text) : console.warn(text)),
      setStatus: (text) => {
        const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
        if (m) bar.style.width = (100 * m[1] / m[2]) + '%';
      },
      preRun: [() => {
        FS.mkdir('/save');
        FS.mount(FS.filesystems.IDBFS, {}, '/save');
        addRunDependency('save');
        FS.syncfs(true, (err) => {
          if (err) console.error('madobe: the save in the browser could not be read: ' + err);
          removeRunDependency('save');
        });
        if (script) {
          args.push('--script', '/tmp/play.script');
          addRunDependency('script');
          fetch(script).then((r) => {
            if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
            return r.text();
          }).then((text) => {
            FS.writeFile('/tmp/play.script', text);
            removeRunDependency('script');
          }).catch((e) => {
            console.error('madobe: cannot fetch the script ' + script + ': ' + e);
            removeRunDependency('script');
          });
        }
      }],
      onRuntimeInitialized: () => {
        started = true;
        document.getElementById('bar').style.display = 'none';
      },
      madobeSaved: () => keep(),
      madobeOver: (status) => {
        window.madobeStatus = status;
        keep();
      },
      shareSheet: (text, bytes, name) => {
        const copied = !!(navigator.clipboard && navigator.clipboard.writeText);
        if (copied) navigator.clipboard.writeText(text).catch((e) => console.warn('madobe: clipboard: ' + e));
        const file = new File([bytes], name, { type: 'image/png' });
        if (navigator.share && navigator.canShare && navigator.canShare({ files: [file] })) {
          navigator.share({ files: [file], text }).catch((e) => { if (e.name !== 'AbortError') download(file); });
          return { mode: 1, copied };
        }
        download(file);
        return { mode: 2, copied };
      },
    };
    const game = document.createElement('script');
    game.src = 'madobe.js';
    document.body.appendChild(game);
  }

  // for scripted play and the tests: the scene as --dump-scene lists it, the script's state,
  // and a way to wait until the save is in IndexedDB
  window.madobeDumpScene = () => {
    if (!started || !Module.ccall('madobe_dump_scene', 'number', ['string'], ['/tmp/scene.tsv'])) return null;
    return FS.readFile('/tmp/scene.tsv', { encoding: 'utf8' });
  };
  window.madobeScriptState = () => (started ? ['playing', 'finished', 'failed'][Module._madobe_script_state()] : 'loading');
  window.madobeKeep = () => new Promise((resolve) => { persist(); keep(resolve); });

  // -------------------------------------------------------------- one tab per sill
  // A second tab would write over the first one's save: it waits, and says why, until the
  // first is closed.
  if (navigator.locks) {
    navigator.locks.request('madobe-sill', { ifAvailable: true }, (lock) => {
      if (lock) return new Promise(() => start());  // held while the page lives
      const lang = params.get('lang') || (navigator.language || 'ja').slice(0, 2);
      say(lang === 'en' ? 'This sill is open in another tab.\nClose it there to carry on here.'
                        : 'このまどべは ほかのタブで ひらいています。\nそちらを とじると、ここで つづきが あそべます。');
      window.madobeWaiting = true;
      navigator.locks.request('madobe-sill', () => {
        window.madobeWaiting = false;
        return new Promise(() => start());
      });
      return undefined;
    });
  } else {
    start();
  }
})();
