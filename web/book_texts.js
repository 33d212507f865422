// The seed book page's texts that the page fills in itself, in English, looked
// up in the window's catalogues as every other text of the page is.

export default Object.freeze({
  codesRead: '%1 codes read',
  linesRead: 'Lines read: %1.',
  refused: 'Refused, damaged or dated ahead of this device\'s clock: %1.',
  newer: 'Of a newer Quillet, skipped: %1.',
  noLines: 'No lines of a seed book were found.',
  nothing: 'Nothing to import: the seed book already has all of it.',
  question: 'Import these changes into the seed book?',
  added: '%1 %2: new seed, count %3',
  lowered: '%1 %2: %3 → %4',
  restarted: '%1 %2: started anew, %3 → %4',
  forgotten: '%1 %2: forgotten',
  givenAway: '%1 %2: given away',
  full: 'The seed book is full: %1 new seeds were left out.',
  tookChecks: 'The checks of these lines are taken: this seed book had none.',
  markGivenAway: 'given away',
  markConfirmed: 'check confirmed',
  markImported: 'count imported',
  camera: 'The camera cannot be used (%1).',
});
